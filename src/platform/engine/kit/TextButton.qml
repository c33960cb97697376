import QtQuick
import Quendrel.Platform

// The game's standard button. Yellow is the main action; use Theme.blue, green, red or raised for the others.
UIButton {
    id: root

    property string text
    property alias rich: label.rich
    property alias icon: icon.name
    property alias size: label.size
    property color color: Theme.yellow
    property bool loading: false

    readonly property color face: interactable || loading ? color : Theme.panel
    readonly property bool isLight: face.r * 0.3 + face.g * 0.59 + face.b * 0.11 > 0.55
    readonly property color textColor: isLight ? Theme.darkText : interactable ? Theme.text : Theme.mutedText

    implicitWidth: label.implicitWidth + (icon.visible ? icon.width + content.spacing : 0) + 48
    implicitHeight: 48
    interactable: !loading

    SlantPanel {
        y: 4
        width: parent.width - 1
        height: parent.height - 4
        color: Qt.darker(root.face, 2.1)
    }
    SlantPanel {
        width: parent.width
        height: parent.height - 4
        color: Qt.lighter(root.face, 1.15)
        bottomColor: Qt.darker(root.face, 1.15)
        borderColor: Qt.lighter(root.face, 1.4)
        borderWidth: 1

        Row {
            id: content

            anchors.centerIn: parent
            spacing: Theme.gap
            visible: !root.loading

            Icon {
                id: icon

                anchors.verticalCenter: parent.verticalCenter
                visible: name !== ""
                size: label.size * 0.9
                tint: root.textColor
            }
            Heading {
                id: label

                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, root.width - 24 - (icon.visible ? icon.width + content.spacing : 0))
                text: rich ? Host.richText(rich, size) : root.text
                size: Math.round(root.height / 2)
                color: root.textColor
            }
        }
        Spinner {
            anchors.centerIn: parent
            visible: root.loading
            size: root.height * 0.6
            color: root.textColor
        }
    }
}
