import QtQuick
import Quendrel.Dashboard
import Quendrel.Platform

// The level and how far the player is into it.
Item {
    objectName: "levelBar"
    implicitWidth: 220
    implicitHeight: 30

    PlayerLevelBarPresenter { id: presenter }

    ProgressBar {
        objectName: "fill"
        x: 18
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x
        height: 18
        value: presenter.progress
        barColor: Theme.lightBlue

        Row {
            anchors.centerIn: parent

            Label { objectName: "currentXp"; text: presenter.currentXpText; size: 11; bold: true; style: Text.Outline; styleColor: Theme.night }
            Label { objectName: "maxXp"; text: presenter.maxXpText; size: 11; style: Text.Outline; styleColor: Theme.night }
        }
    }
    Hexagon {
        width: 27
        height: 30
        color: Theme.lightBlue
        bottomColor: Theme.player
        borderColor: Theme.text
        borderWidth: 1.5

        Heading {
            objectName: "level"
            anchors.fill: parent
            anchors.margins: 3
            text: presenter.levelText
            size: 18
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
