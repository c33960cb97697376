import QtQuick
import Quendrel.MatchView
import Quendrel.Platform

// The event's icon, the player, the size of the field and the player's rounds.
SlantPanel {
    objectName: "eventScorePanel"
    height: 54
    visible: presenter.active
    color: Qt.alpha(Theme.player, 0.92)
    bottomColor: Qt.darker(color, 2.6)
    borderColor: Theme.lightBlue
    borderWidth: 1

    EventScorePanelPresenter { id: presenter }
    FirebaseConnectionStatusText { id: connection }

    Picture { x: 18; y: 11; width: 32; height: 32; address: presenter.iconAddress }
    Heading { x: 58; y: 4; width: rounds.x - x - 8; size: 22; text: presenter.playerName }
    Label {
        objectName: "playerCount"
        x: 58
        y: 30
        bold: true
        rich: `<size=13>${Tr.text("Players")}:</size> ${presenter.playerCount}`
    }
    Row {
        id: rounds

        objectName: "rounds"
        anchors { right: parent.right; rightMargin: 18 }
        y: 9
        spacing: 3

        Repeater {
            model: presenter.rounds

            RoundResultNode {
                required property var item

                result: item.result
                current: item.current
            }
        }
    }
    Label {
        objectName: "connectionStatus"
        anchors { right: parent.right; rightMargin: 20 }
        y: 35
        size: 10
        color: connection.status === "Connected" ? Theme.green : Theme.yellow
        text: connection.status
    }
}
