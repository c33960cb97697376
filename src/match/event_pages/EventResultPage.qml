import QtQuick
import Quendrel.Match
import Quendrel.Platform

// The final standings.
MatchBackdrop {
    id: root

    objectName: "eventResultPage"
    visible: presenter.active

    EventResultPagePresenter { id: presenter }

    EventLeaderboardsDialog {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: next.top; margins: Theme.margin; topMargin: 48 }
    }
    TextButton {
        id: next

        objectName: "continue"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        width: 220
        loading: presenter.leaving
        text: Tr.text("common/continue")
        onActivated: presenter.close()
    }
}
