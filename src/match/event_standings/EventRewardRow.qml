import QtQuick
import Quendrel.Platform

// One tier: its place, the points it takes and the coins it gives.
Panel {
    id: root

    required property var item
    required property int index

    readonly property bool podium: index < 3
    readonly property color medal: podium ? [Theme.gold, "#cdcdcd", "#edac6e"][index] : Theme.text

    objectName: item.reached ? "reachedTier" : "tier"
    height: 38
    cut: 8
    color: item.reached ? "#0f62b8" : index % 2 === 0 ? Theme.raised : "black"
    borderColor: podium ? medal : Theme.line

    Hexagon {
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 25
        height: 28
        color: root.podium ? root.medal : "transparent"

        Heading { anchors.centerIn: parent; size: 19; color: root.podium ? Theme.darkText : Theme.text; text: root.index + 1 }
    }
    Heading { x: 52; height: parent.height; size: 22; color: root.medal; rich: root.item.points }
    Row {
        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
        spacing: 5

        Icon { anchors.verticalCenter: parent.verticalCenter; name: "coin"; size: 20 }
        Heading { width: 34; size: 22; text: root.item.coins }
    }
}
