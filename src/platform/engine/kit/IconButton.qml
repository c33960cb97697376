import QtQuick
import Quendrel.Platform

UIButton {
    id: root

    property alias icon: icon.name
    property alias tint: icon.tint
    property color color: Theme.raised

    implicitWidth: 40
    implicitHeight: 40
    pressedScale: 0.88
    opacity: interactable ? 1 : 0.45

    Hexagon {
        anchors.centerIn: parent
        width: height * 0.89
        height: parent.height
        color: Qt.lighter(root.color, 1.15)
        bottomColor: Qt.darker(root.color, 1.25)
        borderColor: Qt.lighter(root.color, 1.6)
        borderWidth: 1
    }
    Icon {
        id: icon

        anchors.centerIn: parent
        size: root.height / 2
    }
}
