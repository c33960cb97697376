import QtQuick
import Quendrel.Platform

// The foot of a tab: its buttons, or a notice that says why there are none.
Rectangle {
    id: root

    default property alias buttons: buttons.data
    property alias notice: notice.text
    property alias noticeIcon: icon.name

    anchors.bottom: parent.bottom
    width: parent.width
    height: 76
    color: Theme.panel

    data: [
        Rectangle { width: root.width; height: 1; color: Theme.line },
        Item {
            id: buttons

            anchors.fill: parent
            visible: root.notice === ""
        },
        Icon {
            id: icon

            anchors.verticalCenter: parent.verticalCenter
            x: 24
            visible: root.notice !== ""
            size: 30
            tint: Theme.yellow
        },
        Paragraph {
            id: notice

            objectName: "notice"
            anchors.fill: parent
            anchors.leftMargin: 68
            anchors.rightMargin: Theme.margin
            horizontalAlignment: Text.AlignLeft
            color: Theme.text
        }
    ]
}
