import QtQuick
import Quendrel.Domain
import Quendrel.Foundation
import Quendrel.Match
import Quendrel.Platform

// The player, and how long it is until the player can shoot.
MatchBackdrop {
    id: root

    objectName: "eventConnectingPage"
    visible: presenter.active

    EventConnectingPagePresenter { id: presenter }

    Heading {
        objectName: "countdownLabel"
        x: Theme.margin
        y: player.y - 112
        width: parent.width - 2 * Theme.margin
        horizontalAlignment: Text.AlignHCenter
        size: 30
        visible: presenter.labelShown
        text: presenter.label ? Tr.text(presenter.label) : ""
    }
    Heading {
        objectName: "countdownTime"
        x: Theme.margin
        y: player.y - 78
        width: parent.width - 2 * Theme.margin
        horizontalAlignment: Text.AlignHCenter
        size: 44
        color: Theme.yellow
        visible: presenter.timeShown
        text: presenter.time
    }
    SideBanner {
        id: player

        y: root.height / 2 - 170
        isPlayer: true
        shown: root.visible

        PlayerPanelView {
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            avatarSize: 92
            avatarUrl: presenter.avatarUrl
            fansText: presenter.fans
            accent: Theme.lightBlue
        }
        TeamOverallBadge {
            x: 190
            anchors.verticalCenter: parent.verticalCenter
            width: 80
            overall: presenter.overall
            badgeState: presenter.overallBadge
        }
    }
    TextButton {
        objectName: "leaveEvent"
        anchors.horizontalCenter: parent.horizontalCenter
        y: player.y + player.height + 40
        width: 180
        visible: presenter.canLeave
        color: Theme.raised
        text: Tr.text("event/leave")
        onActivated: presenter.close()
    }
}
