/*
 * Publishes the player's league and tier to QML, and turns the request for the dashboard's entry
 * animation into a signal.
 */
#include "dashboard/shell/dashboard_presenters.h"

namespace qd {

void PlayerLeaguePresenter::OnCreate() {
    Bind(_league, _player->League);
    Bind(_leagueNumber, _player->League.Select([](League league) { return static_cast<int>(league); }));
    Bind(_tier, _player->Tier);
}

void DashboardTransitionPresenter::OnCreate() {
    _navigation->AnimateTransitionToDashboard.WhereTrue().Subscribe(*this, [this] {
        Q_EMIT entered();
        // Resets the request, so that the next one is a change to true again.
        _navigation->AnimateTransitionToDashboard.Set(false);
    });
}

} // namespace qd
