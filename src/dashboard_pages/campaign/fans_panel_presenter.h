#pragma once

#include "domain/config/campaign_config.h"
#include "domain/player/player_model.h"
#include "foundation/preferences/game_preferences_repository.h"
#include "platform/engine/presenter.h"

namespace qd {

/// The player's fans within their tier, and what they have gained since the bar was last seen.
class FansPanelPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(QString, league)
    /// Each has `fans`, `fill`, `tierStart` and `tierEnd` (0 at the top of the ladder). They differ only for a rise.
    QD_OUTPUT(QVariant, before)
    QD_OUTPUT(QVariant, after)

Q_SIGNALS:
    void panelSet();
    /// After `panelSet`.
    void fansRose(bool tierChanged);

private:
    void OnCreate() override;
    void UpdatePanel(int previousValue, int newValue);

    Inject<PlayerModel> _player{this};
    Inject<CampaignConfig> _config{this};
    Inject<GamePreferencesRepository> _preferences{this};
};

} // namespace qd
