import QtQuick
import Quendrel.Platform
import Quendrel.Domain

Item {
    id: root

    required property HexagonPresenter cell
    property real scaleFactor
    // The goal, and the other chosen cells, in the grid's units
    property rect goal
    property var others: []

    // A whole cell is 69 units wide in the match
    readonly property real unit: width / 69
    readonly property bool active: cell.state === "Active"
    readonly property bool highlighted: cell.state === "Highlighted"
    readonly property bool hidden: cell.state === "Hidden"
    readonly property color segmentColor: cell.segment === "Green" ? Theme.green : cell.segment === "Red" ? Theme.weakCell : Theme.plainCell
    readonly property color sideColor: cell.context === "Player" ? Theme.player : cell.context === "Opponent" ? Theme.opponent : "white"
    readonly property color paint: active || highlighted ? sideColor : segmentColor
    property real fill: active ? 1 : highlighted ? 0.5 : hidden ? 0 : cell.segment === "Default" ? 0.07 : 0.45
    property real symbolOpacity

    // The ball or glove fades in as the cell is chosen and out as it is lit; any other state hides it at once.
    function fadeSymbols() {
        symbolFade.stop();
        const state = cell.state;
        if (fade.enabled && (state === "Active" || state === "Highlighted")) {
            symbolFade.to = state === "Active" ? 1 : 0;
            symbolFade.start();
        } else {
            symbolOpacity = state === "Active" ? 1 : 0;
        }
    }

    objectName: "cell" + cell.gridId
    x: cell.place.x * scaleFactor
    y: cell.place.y * scaleFactor
    z: cell.activeBorder ? 2 : active ? 1 : 0
    width: cell.place.width * scaleFactor
    height: cell.place.height * scaleFactor

    Component.onCompleted: fadeSymbols()

    Connections {
        target: root.cell

        function onStateChanged() { root.fadeSymbols(); }
    }
    NumberAnimation { id: symbolFade; target: root; property: "symbolOpacity"; duration: 300 }

    Behavior on fill {
        id: fade

        // Small grids sit in lists, whose rows are reused and must not show the last card's cells.
        enabled: root.unit > 0.7

        NumberAnimation { duration: root.highlighted || root.hidden ? 1000 : 300; easing.type: Easing.OutCubic }
    }

    Polygon {
        // The striker's cell stays translucent, so that the ball shows through it; a keeper's is solid.
        readonly property real strength: root.fill * (root.active && root.cell.role === "Striker" ? 0.75 : 1)
        readonly property real gap: root.unit

        anchors.fill: parent
        points: [Qt.point(width * 0.25 + gap / 2, gap), Qt.point(width * 0.75 - gap / 2, gap), Qt.point(width - gap, height / 2),
                 Qt.point(width * 0.75 - gap / 2, height - gap), Qt.point(width * 0.25 + gap / 2, height - gap), Qt.point(gap, height / 2)]
        color: Qt.alpha(Qt.lighter(root.paint, 1.2), strength)
        bottomColor: Qt.alpha(root.paint, strength)
        borderColor: root.hidden ? "transparent"
            : root.cell.activeBorder ? "white"
            : root.active || root.highlighted ? root.paint
            : Qt.alpha(root.paint, root.cell.segment === "Default" ? 0.62 : 0.9)
        borderWidth: Math.max(0.5, root.unit * (root.active || root.cell.activeBorder ? 2.6 : root.highlighted ? 1.8 : 1.1))
    }

    Loader {
        anchors.fill: parent
        active: root.symbolOpacity > 0 || root.cell.percentShown || root.cell.locked && !root.hidden

        sourceComponent: HexagonSymbols {
            cell: root.cell
            unit: root.unit
            sideColor: root.sideColor
            symbolOpacity: root.symbolOpacity
            goal: Qt.rect(root.goal.x - root.x, root.goal.y - root.y, root.goal.width, root.goal.height)
            others: root.others.map(other => Qt.rect(other.x - root.x, other.y - root.y, other.width, other.height))
        }
    }
}
