import QtQuick
import Quendrel.Platform

// A ring that stays lit while the screen around it goes dark. It takes no presses.
Item {
    id: root

    // From 0 to 1
    property real darkness
    property real radius: Theme.radius

    // The dark is the border of a rectangle far larger than the screen.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -border.width
        radius: border.width + root.radius
        color: "transparent"
        border.width: 1000
        border.color: Qt.alpha("#040818", root.darkness)
    }
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: "transparent"
        border.width: 3
        border.color: Theme.yellow
    }
}
