import QtQuick
import Quendrel.Dashboard
import Quendrel.Platform

PopupFrame {
    id: root

    objectName: "weeklyGroupPopup"
    shown: presenter.active
    title: Tr.text("popup/weeklyGroupTitle")
    accent: Theme.gold
    onCloseRequested: presenter.close()

    LeaderboardGroupPopupPresenter { id: presenter }
    BuiltWhenShown {
        width: parent.width
        shown: root.shown

        sourceComponent: Column {
            spacing: root.spacing

            PopupEmblem { picture: "icons/trophy" }
            Paragraph {
                width: parent.width
                text: Tr.text("popup/weeklyGroupText")
            }
            TextButton {
                objectName: "openLeaderboard"
                width: parent.width
                text: Tr.text("popup/weeklyGroupButton")
                onActivated: presenter.openLeaderboard()
            }
        }
    }
}
