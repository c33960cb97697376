import QtQuick
import Quendrel.Platform

UIButton {
    id: root

    property alias text: label.text
    property alias icon: icon.name
    property bool selected: false

    height: 36
    interactable: !selected

    SlantPanel {
        anchors.fill: parent
        color: root.selected ? Theme.blue : Theme.panel
        bottomColor: root.selected ? Theme.player : Theme.ground
        borderColor: root.selected ? Theme.lightBlue : Theme.line
        borderWidth: 1
    }
    Row {
        anchors.centerIn: parent
        spacing: 6
        opacity: root.selected ? 1 : 0.7

        Icon { id: icon; anchors.verticalCenter: parent.verticalCenter; size: 16 }
        Heading { id: label; size: 19 }
    }
}
