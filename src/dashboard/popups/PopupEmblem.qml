import QtQuick
import Quendrel.Platform

// The illustration of a popup: a picture, or an icon on a hexagon, in front of two faint rings.
Item {
    id: root

    property string picture
    property string icon

    width: parent.width
    height: 140

    Repeater {
        model: [140, 112]

        Hexagon {
            required property int modelData

            anchors.centerIn: parent
            width: height * 0.88
            height: modelData
            color: Qt.alpha(Theme.blue, 0.12)
            borderColor: Qt.alpha(Theme.lightBlue, 0.25)
            borderWidth: 1
        }
    }
    Picture {
        anchors.centerIn: parent
        width: 160
        height: 120
        address: root.picture
    }
    Hexagon {
        anchors.centerIn: parent
        width: 74
        height: 84
        visible: root.icon !== ""
        color: Theme.lightBlue
        bottomColor: Theme.player

        Icon { anchors.centerIn: parent; name: root.icon; size: 42 }
    }
}
