#pragma once

#include "dashboard/level_up/level_up_page_model.h"
#include "domain/cards/game_card_creator_service.h"
#include "foundation/analytics/analytics.h"
#include "platform/engine/presenter.h"

namespace qd {

/// Shown while its model is active; only its own close button ends it, the back key does not.
class LevelUpPagePresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(bool, active)
    QD_OUTPUT(int, newLevel)
    QD_OUTPUT(int, coins)
    QD_OUTPUT(int, energy)
    /// A `GameCardModelPtr`, when `cardCount` is above 0.
    QD_OUTPUT(QVariant, card)
    QD_OUTPUT(int, cardCount)

public:
    Q_INVOKABLE void close() {
        Handle([&] { _model->Active.Set(false); });
    }

private:
    void OnCreate() override;
    void ShowCardReward(std::optional<int> cardId);

    Inject<LevelUpPageModel> _model{this};
    Inject<GameCardCreatorService> _cards{this};
    Inject<IAnalytics> _analytics{this};
};

} // namespace qd
