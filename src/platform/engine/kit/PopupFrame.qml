import QtQuick
import Quendrel.Platform

// A modal panel over a dimmed screen. Its children are laid out as a column: give them `width: parent.width`.
InputBlocker {
    id: root

    default property alias content: column.data
    property bool shown: false
    property alias title: title.text
    property bool closable: true
    property color accent: Theme.blue
    property alias spacing: column.spacing

    signal closeRequested

    anchors.fill: parent
    opacity: shown ? 1 : 0
    visible: shown || opacity > 0
    enabled: shown

    Behavior on opacity {
        NumberAnimation { duration: Theme.quick }
    }

    data: [
        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
        },
        Panel {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            height: column.y + column.height + 20
            cut: 20
            enabled: root.shown
            scale: root.shown ? 1 : 0.88

            Behavior on scale {
                NumberAnimation { duration: Theme.normal; easing.type: Easing.OutBack }
            }

            SlantPanel {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -2
                width: 120
                height: 5
                color: root.accent
            }
            Heading {
                id: title

                anchors.horizontalCenter: parent.horizontalCenter
                y: 14
                width: parent.width - (root.closable ? 104 : 40)
                height: 40
                size: 30
                horizontalAlignment: Text.AlignHCenter
            }
            Column {
                id: column

                x: Theme.margin
                y: title.text || root.closable ? 62 : 22
                width: parent.width - 2 * Theme.margin
                spacing: 14
            }
            IconButton {
                objectName: "close"
                anchors.right: parent.right
                anchors.margins: 10
                y: 12
                width: 36
                height: 36
                visible: root.closable
                icon: "close"
                onActivated: root.closeRequested()
            }
        }
    ]
}
