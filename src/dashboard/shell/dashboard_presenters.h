#pragma once

#include "app/navigation/core_navigation_model.h"
#include "domain/player/player_model.h"
#include "platform/engine/presenter.h"

namespace qd {

/// For what takes the look of the player's league.
class PlayerLeaguePresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(QString, league)
    /// The league's number, from 0 for the first league: the index of what a view holds per league.
    QD_OUTPUT(int, leagueNumber)
    QD_OUTPUT(int, tier)

private:
    void OnCreate() override;

    Inject<PlayerModel> _player{this};
};

class DashboardTransitionPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT

Q_SIGNALS:
    void entered();

private:
    void OnCreate() override;

    Inject<CoreNavigationModel> _navigation{this};
};

} // namespace qd
