import QtQuick
import Quendrel.Platform
import Quendrel.Domain

// What stands on a chosen or locked cell.
Item {
    id: root

    required property HexagonPresenter cell
    property real unit
    property bool animated

    readonly property bool active: cell.state === "Active"
    readonly property bool striker: cell.role === "Striker"
    readonly property bool showPercent: active && striker || cell.activeShot
    // Half cells have room for the symbol or the figure, not both.
    readonly property bool low: height < 40 * unit
    readonly property bool showSymbol: (active || cell.locked) && !(low && showPercent)
    property real percent: cell.percent

    Behavior on percent {
        enabled: root.cell.countsPercent

        NumberAnimation { duration: 500 }
    }

    Column {
        anchors.centerIn: parent
        width: parent.width

        NumberAnimation on opacity { running: root.animated; from: 0; to: 1; duration: 300 }
        NumberAnimation on scale { running: root.animated; from: 0.6; to: 1; duration: 300; easing.type: Easing.OutBack }

        Icon {
            objectName: name
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.showSymbol
            name: !root.active ? "lock" : root.striker ? "ball" : "glove"
            size: root.unit * (root.showPercent || root.low || !root.active ? 22 : 36)
        }

        Heading {
            objectName: "percent"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(20, root.width - 12 * root.unit)
            horizontalAlignment: Text.AlignHCenter
            visible: root.showPercent
            size: Math.max(1, root.unit * 22)
            text: Math.round(root.percent) + "%"
        }
    }

    SlantPanel {
        objectName: "tooltip"
        visible: root.cell.tooltip
        // Over the cell, reaching away from the goal's middle, where the keeper stands, and never past a post
        readonly property real middle: root.cell.visiblePart.x + root.cell.visiblePart.width / 2
        readonly property real goalWidth: 345 * root.unit
        readonly property real cellX: root.cell.visiblePart.x * goalWidth + root.unit

        x: Math.max(-cellX, Math.min(goalWidth - cellX - width,
                                     (root.width - width) * (Math.abs(middle - 0.5) < 0.05 ? 0.5 : middle > 0.5 ? 0 : 1)))
        y: -height - 5
        width: hint.implicitWidth + 20
        height: 22
        color: "white"

        Heading {
            id: hint

            anchors.centerIn: parent
            anchors.verticalCenterOffset: 1
            size: 15
            color: Theme.darkText
            text: Tr.text(root.striker ? "Your goal chance" : "Your defense")
        }
    }
}
