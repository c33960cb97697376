import QtQuick
import Quendrel.Domain
import Quendrel.Foundation
import Quendrel.Match
import Quendrel.Platform

// The player and the host keeper, and how long it is until the player can shoot.
MatchBackdrop {
    id: root

    objectName: "eventConnectingPage"
    visible: presenter.active

    EventConnectingPagePresenter { id: presenter }

    Heading {
        objectName: "status"
        x: Theme.margin
        y: player.y - 112
        width: parent.width - 2 * Theme.margin
        horizontalAlignment: Text.AlignHCenter
        size: 30
        text: presenter.status ? Tr.text(presenter.status) : ""
    }
    Heading {
        objectName: "countdown"
        anchors.horizontalCenter: parent.horizontalCenter
        y: player.y - 78
        size: 56
        color: Theme.yellow
        text: presenter.countdown
    }
    Spinner {
        anchors.horizontalCenter: parent.horizontalCenter
        y: player.y - 62
        visible: presenter.countdown === ""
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
    SideBanner {
        id: host

        y: player.y + player.height + 12
        shown: presenter.hostName !== ""

        PlayerPanelView {
            objectName: "host"
            x: 166
            anchors.verticalCenter: parent.verticalCenter
            avatarSize: 92
            avatarUrl: presenter.hostAvatarUrl
            accent: Theme.red
        }
        Column {
            x: 50
            anchors.verticalCenter: parent.verticalCenter
            width: 100

            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "users"; size: 30 }
            Heading { anchors.horizontalCenter: parent.horizontalCenter; size: 40; text: Display.number(presenter.playerCount) }
            Label { anchors.horizontalCenter: parent.horizontalCenter; size: 12; text: Tr.text("Players") }
        }
    }
    Paragraph {
        id: rules

        x: 24
        y: host.y + host.height + 12
        width: parent.width - 48
        size: 13
        color: Theme.text
        text: Tr.text("event/rules")
    }
    TextButton {
        objectName: "leaveEvent"
        anchors.horizontalCenter: parent.horizontalCenter
        y: rules.y + rules.height + 16
        width: 180
        color: Theme.raised
        text: Tr.text("event/leave")
        onActivated: presenter.close()
    }
}
