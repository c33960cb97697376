#pragma once

#include "domain/config/campaign_config.h"
#include "domain/player/player_model.h"
#include "foundation/preferences/game_preferences_repository.h"
#include "platform/engine/presenter.h"

namespace qd {

/// The player's fans within their tier, and what they have gained since the bar was last seen. Every rise is counted
/// from the value last seen; the view runs the counts and fills.
class FansPanelPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(QString, league)

Q_SIGNALS:
    /// The figure and the fill, at once.
    void panelSet(int fans, double fill);
    /// After a second, count from `from` to `to` and fill to `fill`.
    void risenWithinTier(int from, int to, double fill);
    /// After a second, count from `from` to the old tier's end while the bar fills, empty it, then count from the new
    /// tier's start to `to` and fill to `fill`.
    void risenIntoNewTier(int from, int oldTierEnd, int newTierStart, int to, double fill);
    /// Before fans that are no rise are set: what earlier rises started would end on fans the player no longer has.
    void risesOutdated();

private:
    void OnCreate() override;
    void SetPanel(int value);
    void UpdatePanel(int previousValue, int newValue);
    void SaveFansValue();

    Inject<PlayerModel> _player{this};
    Inject<CampaignConfig> _config{this};
    Inject<GamePreferencesRepository> _preferences{this};
};

} // namespace qd
