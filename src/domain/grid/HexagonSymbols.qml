import QtQuick
import Quendrel.Platform
import Quendrel.Domain

// What stands on a chosen or locked cell.
Item {
    id: root

    required property HexagonPresenter cell
    property real unit
    // The cell's colour, which the keeper's symbol takes
    property color sideColor
    property real symbolOpacity

    readonly property color playerMainColor: Theme.player
    readonly property color playerSecondaryColor: "white"
    readonly property color opponentMainColor: Theme.opponent
    readonly property color opponentSecondaryColor: "white"

    readonly property bool striker: cell.role === "Striker"
    property real percent: cell.percent

    Behavior on percent {
        enabled: root.cell.countsPercent

        NumberAnimation { duration: 500 }
    }

    Item {
        objectName: root.striker ? "ball" : "glove"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.cell.percentShown ? -10 * root.unit : 0
        width: root.unit * (root.cell.percentShown ? 22 : 36)
        height: width
        visible: root.symbolOpacity > 0
        opacity: root.symbolOpacity

        // The striker's symbol is a plate in the side's second colour, the ball on it in its main colour.
        Rectangle {
            anchors.fill: parent
            visible: root.striker
            radius: width / 2
            color: root.cell.context === "Opponent" ? root.opponentSecondaryColor : root.playerSecondaryColor
        }
        Icon {
            anchors.centerIn: parent
            visible: root.striker
            name: "ball"
            size: parent.width * 0.9
            tint: root.cell.context === "Opponent" ? root.opponentMainColor : root.playerMainColor
        }
        Icon {
            anchors.fill: parent
            visible: !root.striker
            name: "keeper_symbol"
            size: parent.width
            tint: root.sideColor
        }
    }

    Icon {
        readonly property real side: root.unit * 22

        objectName: "lock"
        // Its pivot stays on the cell's centre.
        x: root.width / 2 - root.cell.lockPivot.x * side
        y: root.height / 2 - (1 - root.cell.lockPivot.y) * side
        visible: root.cell.locked && root.cell.state !== "Hidden"
        name: "lock"
        size: side
    }

    Heading {
        objectName: "percent"
        x: root.cell.percentAnchors.x * root.width
        width: (root.cell.percentAnchors.y - root.cell.percentAnchors.x) * root.width
        height: root.height
        topPadding: root.cell.percentAlignment === "Top" ? 6 * root.unit : root.cell.percentAlignment === "" ? 24 * root.unit : 0
        bottomPadding: root.cell.percentAlignment === "Bottom" ? 6 * root.unit : 0
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: root.cell.percentAlignment === "Top" ? Text.AlignTop : root.cell.percentAlignment === "Bottom" ? Text.AlignBottom : Text.AlignVCenter
        fontSizeMode: Text.FixedSize
        visible: root.cell.percentShown
        size: Math.max(1, root.unit * 22)
        text: Math.round(root.percent) + "%"
    }

    SlantPanel {
        objectName: "tooltip"
        visible: root.cell.tooltip
        // Over the cell, reaching away from the goal's middle, where the keeper stands, and never past a post
        readonly property real middle: root.cell.visiblePart.x + root.cell.visiblePart.width / 2
        readonly property real goalWidth: 5 * 69 * root.unit
        readonly property real cellX: root.cell.place.x / 400 * goalWidth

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
