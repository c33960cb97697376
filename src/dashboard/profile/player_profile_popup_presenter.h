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
    /// Sliding down, for the 0.3 s before the popup is no longer active
    QD_OUTPUT(bool, closing)
    /// {name, portrait, background, state} of the keeper and the three strikers; all empty for a position without a
    /// card.
    QD_ROWS(cards)

private:
    UIWidgetModel& Model() override { return *_model; }
    std::string AnalyticsPageName() const override { return "PlayerProfilePopup"; }
    void Initialize() override;
    void Close() override;
    void ShowCards(const std::optional<TeamPreferences>& preferences);

    Inject<PlayerProfilePopupModel> _model{this};
    Inject<CardConfigurations> _catalogue{this};
    Owner _closeAnimation;
};

} // namespace qd
