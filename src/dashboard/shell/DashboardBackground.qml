import QtQuick
import Quendrel.App
import Quendrel.Dashboard

// The stadium of the player's league.
StadiumBackdrop {
    id: root

    // By league number
    readonly property var backgrounds: ["dashboard/background_talent", "dashboard/background_pro", "dashboard/background_hero",
        "dashboard/background_world_class", "dashboard/background_legend", "dashboard/background_academy"]

    objectName: "dashboardBackground"
    address: backgrounds[presenter.leagueNumber]

    PlayerLeaguePresenter { id: presenter }
}
