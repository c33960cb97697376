import QtQuick
import Quendrel.Foundation
import Quendrel.Platform

// One position of a switch.
UIButton {
    id: root

    property alias text: label.text
    property alias icon: icon.name
    property alias guideId: guideTarget.targetId
    property bool selected

    height: 42
    interactable: !selected

    GuideTarget { id: guideTarget }

    SlantPanel {
        anchors.fill: parent
        color: root.selected ? Theme.lightBlue : Theme.panel
        bottomColor: root.selected ? Theme.player : Theme.ground
        borderColor: root.selected ? Theme.lightBlue : Theme.line
        borderWidth: 1
    }
    Row {
        anchors.centerIn: parent
        spacing: 6

        Icon {
            id: icon

            anchors.verticalCenter: parent.verticalCenter
            size: root.height / 2
            tint: label.color
        }
        Heading {
            id: label

            visible: text !== ""
            size: Math.round(root.height * 0.52)
            color: root.selected ? Theme.text : Theme.mutedText
        }
    }
}
