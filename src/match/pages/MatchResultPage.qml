import QtQuick
import Quendrel.Domain
import Quendrel.Foundation
import Quendrel.Match
import Quendrel.Platform

MatchBackdrop {
    id: root

    readonly property bool won: presenter.player.isWinner ?? false

    objectName: "resultPage"
    visible: presenter.active

    MatchResultPagePresenter {
        id: presenter

        onFinished: won => won ? wonSound.play() : lostSound.play()
    }
    SoundFeedback { id: wonSound; sound: "win" }
    SoundFeedback { id: lostSound; sound: "lose" }

    component Side: PlayerPanelView {
        id: side

        property var result
        property bool isOpponent

        width: 124
        avatarSize: 88
        avatarUrl: result.avatarUrl ?? ""
        avatarSprite: result.avatarSprite ?? ""
        fansText: isOpponent && !(result.isWinner ?? false) ? "0" : ""

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            opacity: side.result.isWinner ? 1 : 0
            text: Tr.text("match/winner").toUpperCase()
            bold: true
            size: 12
            color: Theme.yellow
        }
    }
    component Gain: Row {
        property alias icon: icon.name
        property int amount

        spacing: 6

        Icon { id: icon; anchors.verticalCenter: parent.verticalCenter; size: 28 }
        Heading { size: 30; text: (parent.amount > 0 ? "+" : "") + parent.amount; color: parent.amount < 0 ? Theme.red : Theme.text }
    }

    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: root.height > 720 ? 22 : 10

        Item {
            width: parent.width
            height: 172

            SlantPanel {
                anchors.fill: parent
                leftSlant: 0
                rightSlant: 0
                color: Qt.alpha(root.won ? Theme.player : Theme.opponent, 0.75)
                bottomColor: Qt.darker(color, 3)
            }
            Side { x: 8; y: 12; result: presenter.player; accent: Theme.lightBlue }
            Side { x: parent.width - width - 8; y: 12; result: presenter.opponent; isOpponent: true; accent: Theme.red }
        }
        Panel {
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 2 * Theme.margin
            height: presenter.loading ? 120 : rewards.height + 28

            Spinner { anchors.centerIn: parent; visible: presenter.loading }
            Column {
                id: rewards

                objectName: "rewards"
                anchors.centerIn: parent
                spacing: 10
                visible: !presenter.loading

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 26

                    Gain { objectName: "fans"; icon: "fans"; amount: presenter.fans }
                    Gain { objectName: "coins"; icon: "coin"; amount: presenter.coins; visible: amount > 0 }
                    Gain { objectName: "experience"; icon: "xp"; amount: presenter.experience; visible: amount > 0 }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 28

                    GameCardTile { width: 92; card: presenter.card; visible: presenter.card !== undefined; enabled: false }
                    Picture { objectName: "pack"; width: 84; height: 120; address: presenter.packAddress; visible: presenter.packShown }
                }
            }
        }
        TextButton {
            objectName: "continue"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 240
            height: 54
            text: Tr.text("common/continue")
            loading: presenter.leaving
            onActivated: presenter.close()
        }
    }
}
