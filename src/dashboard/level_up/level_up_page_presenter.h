#pragma once

#include "dashboard/level_up/level_up_page_model.h"
#include "domain/cards/game_card_creator_service.h"
#include "foundation/presenters/ui_presenters.h"

namespace qd {

class LevelUpPagePresenter : public qd::PagePresenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(int, newLevel)
    QD_OUTPUT(int, coins)
    QD_OUTPUT(int, energy)
    /// A `GameCardModelPtr`, when `cardCount` is above 0.
    QD_OUTPUT(QVariant, card)
    QD_OUTPUT(int, cardCount)

private:
    PageModel& Model() override { return *_model; }
    std::string AnalyticsPageName() const override { return "LevelUp"; }
    void Initialize() override;
    void Close() override { _model->Active.Set(false); }
    void ShowCardReward(std::optional<int> cardId);

    Inject<LevelUpPageModel> _model{this};
    Inject<GameCardCreatorService> _cards{this};
};

} // namespace qd
