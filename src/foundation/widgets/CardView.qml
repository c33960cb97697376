import QtQuick
import Quendrel.Foundation
import Quendrel.Platform

// A plain card for another player's team, which may still be on its way.
Panel {
    id: root

    property string name
    // Empty for a card whose level is not known
    property string level
    // Art addresses
    property string avatar
    property string background
    // The name of a UIState
    property string uiState: "Idle"

    implicitWidth: 72
    implicitHeight: width * 1.3
    cut: 8

    Item {
        anchors.fill: parent
        visible: root.uiState === "Idle"

        Picture { anchors.fill: parent; address: root.background }
        AssetImage { anchors.bottom: plate.top; width: root.width; height: width; address: root.avatar }
        SlantPanel {
            id: plate

            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4
            width: root.width
            height: 20
            color: Theme.night

            Heading {
                anchors.fill: parent
                anchors.leftMargin: 5
                anchors.rightMargin: 5
                text: root.name.toUpperCase()
                size: 15
                horizontalAlignment: Text.AlignHCenter
            }
        }
        Hexagon {
            x: -3
            y: -3
            width: 20
            height: 23
            visible: root.level !== ""
            color: Theme.blue

            Heading { anchors.centerIn: parent; text: root.level; size: 15 }
        }
    }
    Spinner { anchors.centerIn: parent; visible: root.uiState === "Loading"; size: 28 }
    Icon {
        anchors.centerIn: parent
        name: root.uiState === "Error" ? "warning" : root.uiState === "Empty" ? "user" : ""
        tint: Theme.mutedText
    }
}
