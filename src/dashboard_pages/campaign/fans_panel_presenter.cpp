/*
 * Compares the player's fans with the value stored in the preferences and signals the view either
 * to set the bar at once or to play a rise. Each change of fans is then stored as the value last
 * seen.
 */
#include "dashboard_pages/campaign/fans_panel_presenter.h"

#include "dashboard_pages/campaign/campaign_steps.h"

namespace qd {

void FansPanelPresenter::OnCreate() {
    // Read before subscribing and captured by value, since the handler overwrites the stored
    // figure. If 80 was stored, 120 fans play 80 to 120, and a later 150 plays 80 to 150. A stored
    // 0 counts as nothing seen, so the panel is set without a rise.
    const int previous = _preferences->CachedFansValue.Value();
    _player->Fans.Subscribe(*this, [this, previous](int fans) {
        if (previous > 0 && previous < fans) {
            SetPanel(previous);
            UpdatePanel(previous, fans);
        } else {
            Q_EMIT risesOutdated();
            SetPanel(fans);
        }
        SaveFansValue();
    });
    Bind(_league, _player->League);
}

void FansPanelPresenter::SetPanel(int value) {
    Q_EMIT panelSet(value, TierSpan::Around(*_config, value).FillAt(value));
}

// For tiers at 0, 100 and 300, a rise from 80 to 150 signals 80, 100, 100, 150 and a fill of 0.25.
// If the rise skips a tier, the old end and the new start differ.
void FansPanelPresenter::UpdatePanel(int previousValue, int newValue) {
    const auto newTier = TierSpan::Around(*_config, newValue);
    const double fill = newTier.FillAt(newValue);
    if (TierSpan::RaisesTheNextStart(*_config, previousValue, newValue))
        Q_EMIT risenIntoNewTier(previousValue, TierSpan::Around(*_config, previousValue).End.value_or(0), newTier.Start,
                                newValue, fill);
    else Q_EMIT risenWithinTier(previousValue, newValue, fill);
}

void FansPanelPresenter::SaveFansValue() {
    _preferences->CachedFansValue.Set(_player->Fans.Value());
}

} // namespace qd
