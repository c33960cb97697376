import QtQuick
import Quendrel.Dashboard
import Quendrel.DashboardPages
import Quendrel.Platform

MyCardsCell {
    id: root

    signal tabRequested(string tab)

    height: 50

    Row {
        x: 12
        y: 6

        SwitchButton {
            objectName: "strikersTab"
            width: root.width / 2 - 12
            icon: "boot"
            text: Tr.text("myCards/strikers")
            guideId: root.pooled ? "" : "MyTeamStrikersTabButton"
            selected: root.item === "Strikers"
            onActivated: root.tabRequested("Strikers")
        }
        SwitchButton {
            objectName: "keepersTab"
            width: root.width / 2 - 12
            icon: "glove"
            text: Tr.text("myCards/keepers")
            guideId: root.pooled ? "" : "MyTeamGoalkeepersTabButton"
            selected: root.item === "Keepers"
            onActivated: root.tabRequested("Keepers")
        }
    }
}
