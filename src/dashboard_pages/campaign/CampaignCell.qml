import QtQuick
import Quendrel.Foundation
import Quendrel.Platform

// A rung of the ladder: its fans on the rail, and the rail down to the rung below, filled as far as the player has come.
Item {
    id: root

    required property var item
    required property int index
    readonly property color leagueColor: Display.leagueColor(item.league)
    // Every rung lies this far down its cell, so the rail of one cell is as long as the cell.
    readonly property int rungY: 90
    readonly property int railX: 46
    readonly property bool isLowest: index === ListView.view?.count - 1

    width: ListView.view?.width ?? 0
    // The rail reaches into the next cell, and must pass under that one's rung.
    z: index

    Rectangle {
        id: rail

        x: root.railX - width / 2
        y: root.rungY
        width: 12
        height: root.height
        visible: !root.isLowest
        color: Theme.night
        border.color: Theme.line

        Rectangle {
            id: climbed

            anchors.bottom: parent.bottom
            width: parent.width
            height: root.item.reached ? rail.height : Math.max(0, root.item.progress) * rail.height
            color: root.leagueColor

            Rectangle { x: 3; width: 3; height: parent.height; color: "white"; opacity: 0.35 }
        }
    }
    SlantPanel {
        x: root.railX - width / 2
        y: root.rungY - height / 2
        z: 1
        width: 76
        height: 28
        color: root.item.reached ? Qt.darker(root.leagueColor, 1.25) : Theme.panel
        bottomColor: Qt.darker(color, 1.4)
        borderColor: root.item.reached ? Qt.lighter(root.leagueColor, 1.4) : Theme.line
        borderWidth: 1

        Row {
            anchors.centerIn: parent
            spacing: 4

            Icon { anchors.verticalCenter: parent.verticalCenter; name: "fans"; size: 16 }
            Heading { text: root.item.fans; size: 19 }
        }
    }
}
