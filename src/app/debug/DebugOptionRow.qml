import QtQuick
import Quendrel.Platform

UIButton {
    id: root

    required property var item
    required property string kind

    signal chosen(int direction)

    height: kind === "Category" ? 34 : Math.max(40, value.height + 16)
    interactable: kind === "Action" || kind === "Switch"
    pressedScale: 0.98
    onActivated: chosen(1)

    Rectangle {
        anchors.fill: parent
        visible: root.kind !== "Category"
        radius: 6
        color: root.interactable ? Theme.raised : Theme.panel
    }
    Heading {
        anchors.bottom: parent.bottom
        visible: root.kind === "Category"
        text: root.item.name
        size: 20
        color: Theme.lightBlue
    }
    Label {
        id: name

        x: 12
        width: Math.min(implicitWidth, parent.width - 24)
        height: parent.height
        visible: root.kind !== "Category"
        text: root.item.name
        size: 13
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap

        IconButton {
            objectName: "decrease"
            width: 30
            height: 30
            visible: root.kind === "Number"
            icon: "minus"
            onActivated: root.chosen(-1)
        }
        Paragraph {
            id: value

            anchors.verticalCenter: parent.verticalCenter
            width: root.kind === "Number" ? 36 : Math.max(0, root.width - name.width - 36)
            text: root.item.value
            size: 13
            color: Theme.yellow
            horizontalAlignment: root.kind === "Number" ? Text.AlignHCenter : Text.AlignRight
        }
        IconButton {
            objectName: "increase"
            width: 30
            height: 30
            visible: root.kind === "Number"
            icon: "plus"
            onActivated: root.chosen(1)
        }
    }
}
