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
    // The goal, and the other chosen cells, in this item's units
    property rect goal
    property var others: []

    // The label of a chosen cell goes over it or else under it, reaching away from the goal's middle, where the keeper
    // stands, or else away from another chosen cell. It stays clear of those, whose percent, ball or glove it would
    // hide, and inside the goal, above which the clock and the aiming hint stand.
    function placeLabel(width, height) {
        const gap = 5;
        const middle = cell.visiblePart.x + cell.visiblePart.width / 2;
        const away = (root.width - width) * (Math.abs(middle - 0.5) < 0.05 ? 0.5 : middle > 0.5 ? 0 : 1);
        const xs = [away];
        for (const other of others)
            xs.push(other.x - width - gap, other.x + other.width + gap);
        const places = [];
        for (const x of xs)
            for (const y of [-height - gap, root.height + gap])
                places.push(Qt.rect(Math.max(goal.x, Math.min(goal.x + goal.width - width, x)), y, width, height));
        const clear = places.filter(place => others.every(other => !overlaps(place, other)));
        const inside = clear.find(place => place.y >= goal.y && place.y + place.height <= goal.y + goal.height);
        return inside ?? clear[0] ?? places[0];
    }

    function overlaps(a, b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }

    Behavior on percent {
        enabled: root.cell.countsPercent

        NumberAnimation { from: root.cell.countedFrom; duration: 500 }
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
        readonly property rect place: root.placeLabel(width, height)

        objectName: "tooltip"
        visible: root.cell.tooltip
        x: place.x
        y: place.y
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
