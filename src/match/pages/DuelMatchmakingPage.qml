import QtQuick
import Quendrel.Domain
import Quendrel.Foundation
import Quendrel.Match
import Quendrel.Platform

MatchBackdrop {
    id: root

    objectName: "matchmakingPage"
    visible: presenter.active

    DuelMatchmakingPagePresenter {
        id: presenter

        onOpponentArrived: found.play()
    }
    SoundFeedback { id: found; sound: "opponent_found" }

    Heading {
        objectName: "status"
        anchors.horizontalCenter: parent.horizontalCenter
        y: versus.y - 250
        width: parent.width - 2 * Theme.margin
        horizontalAlignment: Text.AlignHCenter
        size: 32
        text: Tr.text(presenter.opponentFound ? "Joining game..." : "Looking for opponent...")
    }
    SideBanner {
        y: versus.y - 172
        isPlayer: true
        shown: root.visible

        PlayerPanelView {
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            avatarSize: 92
            avatarUrl: presenter.player.avatarUrl ?? ""
            fansText: presenter.fans
            accent: Theme.lightBlue
        }
        TeamOverallBadge {
            x: 190
            anchors.verticalCenter: parent.verticalCenter
            width: 80
            overall: presenter.playerOverall
            badgeState: presenter.playerBadge
        }
    }
    SideBanner {
        y: versus.y + versus.height + 2
        shown: root.visible

        AvatarSlideshow {
            x: 195
            anchors.verticalCenter: parent.verticalCenter
            width: 92
            height: 104
            visible: !presenter.opponentFound
            borderColor: Theme.red
        }
        PlayerPanelView {
            objectName: "opponent"
            x: 166
            anchors.verticalCenter: parent.verticalCenter
            visible: presenter.opponentFound
            avatarSize: 92
            avatarUrl: presenter.opponent.avatarUrl ?? ""
            avatarSprite: presenter.opponent.avatarSprite ?? ""
            accent: Theme.red
        }
        TeamOverallBadge {
            x: 60
            anchors.verticalCenter: parent.verticalCenter
            width: 80
            overall: presenter.opponentOverall
            badgeState: presenter.opponentBadge
        }
    }
    Item {
        id: versus

        anchors.centerIn: parent
        width: 84
        height: 12

        Hexagon {
            anchors.centerIn: parent
            width: 76
            height: 86
            color: Theme.yellow
            bottomColor: Theme.orange
            borderColor: Theme.night
            borderWidth: 4

            Icon { anchors.centerIn: parent; name: "ball"; size: 44 }
        }
    }
    TextButton {
        objectName: "cancelSearch"
        anchors.horizontalCenter: parent.horizontalCenter
        y: versus.y + 230
        width: 180
        visible: presenter.canCancel
        color: Theme.raised
        text: Tr.text("common/cancel")
        onActivated: presenter.close()
    }
}
