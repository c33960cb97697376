import QtQuick
import Quendrel.Dashboard
import Quendrel.Foundation
import Quendrel.Platform

InputBlocker {
    id: root

    readonly property real tabWidth: width / (3 + leaderboard.shown + league.shown)

    objectName: "tabBar"
    width: parent.width
    height: DashboardLayout.tabBar
    visible: presenter.active

    TabBarPresenter { id: presenter }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.panel }
            GradientStop { position: 1; color: Theme.night }
        }
    }
    Rectangle {
        width: parent.width
        height: 1
        color: Theme.line
    }
    Row {
        TabBarButton {
            width: root.tabWidth
            page: "Home"
            furtherPages: ["Play", "Campaign"]
            icon: "home"
            callToAction: presenter.homeCallToAction
        }
        TabBarButton {
            width: root.tabWidth
            page: "MyCards"
            icon: "cards"
            callToAction: presenter.myCardsCallToAction

            GuideTarget { targetId: "MyTeamTabButton" }
        }
        TabBarButton { width: root.tabWidth; page: "Store"; icon: "store"; callToAction: presenter.storeCallToAction }
        TabBarButton {
            id: leaderboard

            width: root.tabWidth
            page: "Leaderboard"
            icon: "leaderboard"
            callToAction: presenter.leaderboardsCallToAction
        }
        TabBarButton { id: league; width: root.tabWidth; page: "League"; icon: "shield" }
    }
}
