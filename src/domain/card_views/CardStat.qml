import QtQuick
import Quendrel.Platform

// One number of a card with its icon and caption: in a line, or `stacked` with the caption underneath.
Item {
    id: root

    // "skill", "hype", "bonus", "accuracy" or "defence"
    required property string stat
    property string value
    property color valueColor: Theme.text
    property bool stacked: false

    readonly property real figureSize: stacked ? Math.min(width * 0.44, height * 0.5, 30) : Math.min(height * 0.95, width * 0.22, 28)

    Icon {
        id: symbol

        x: root.stacked ? (root.width - width - figure.width - 2) / 2 : 0
        anchors.verticalCenter: figure.verticalCenter
        anchors.verticalCenterOffset: -root.figureSize * 0.05
        name: StatIcons.iconOf(root.stat)
        size: Math.round(root.figureSize * 0.66)
        tint: Theme.lightBlue
    }

    Heading {
        id: figure

        objectName: "value"
        x: root.stacked ? symbol.x + symbol.width + 2 : root.width - width
        y: (root.height - height - (root.stacked ? label.height : 0)) / 2
        size: Math.max(1, root.figureSize)
        color: root.valueColor
        text: root.value
    }

    Heading {
        id: label

        x: root.stacked ? 0 : symbol.width * 1.3
        y: root.stacked ? figure.y + figure.height : (root.height - height) / 2
        width: root.stacked ? root.width : figure.x - x - 2
        horizontalAlignment: root.stacked ? Text.AlignHCenter : Text.AlignLeft
        size: Math.max(9, root.figureSize * (root.stacked ? 0.55 : 0.7))
        minimumPixelSize: 7
        color: Theme.mutedText
        text: Tr.text("stats/" + root.stat)
    }
}
