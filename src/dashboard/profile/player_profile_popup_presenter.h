#pragma once

#include "dashboard/profile/player_profile_popup_model.h"
#include "domain/cards/card_configurations.h"
#include "foundation/presenters/ui_presenters.h"

namespace qd {

class PlayerProfilePopupPresenter : public qd::UIPopupPresenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(QString, playerName)
    QD_OUTPUT(QString, avatarUrl)
    QD_OUTPUT(QString, cardsState)
    /// {name, portrait, background} of the keeper and the three strikers; all empty for a position without a card.
    QD_ROWS(cards)

private:
    UIWidgetModel& Model() override { return *_model; }
    std::string AnalyticsPageName() const override { return "PlayerProfilePopup"; }
    void Initialize() override;
    void Close() override { _model->Active.Set(false); }
    void ShowCards(const TeamPtr& team);

    Inject<PlayerProfilePopupModel> _model{this};
    Inject<CardConfigurations> _catalogue{this};
};

} // namespace qd
