import QtQuick
import Quendrel.Dashboard
import Quendrel.Foundation
import Quendrel.Platform

// From the bottom up: the stadium, the pages, the pages that are scenes of their own, the bars, the popups.
Item {
    id: root

    // Each gets the room between the player's bar and the tab bar.
    property alias pages: pages.data
    // Each gets the whole canvas, over the bars and under the general popups.
    property alias popups: popups.data

    objectName: "dashboard"

    SoundFeedback { sound: ["menu_music"]; playOnEnable: true; stopOnDisable: true }
    // Over the tab bar, since the popups have their titles and close buttons at the top
    ToastArea { bottom: DashboardLayout.tabBar + Theme.gap }

    DashboardBackground {}
    Item {
        id: pages

        anchors.fill: parent
        anchors.topMargin: DashboardLayout.pagesTop
        anchors.bottomMargin: DashboardLayout.tabBar
    }
    SceneLayer {
        scene: root
        z: 20

        PlayerInfoBar { y: DashboardLayout.currenciesBar }
        CurrenciesBar { id: currencies }
        TabBar { anchors.bottom: parent.bottom }
        Item {
            id: popups

            anchors.fill: parent
        }
        LeaderboardGroupPopup {}
        GeneralPopupLoader {}
        CurrenciesEmitter { bar: currencies }
        DashboardTransition {}
    }
}
