import QtQuick
import Quendrel.Platform
import Quendrel.Domain

// A card's four numbers and its goal grid: side by side in a wide block, the grid underneath in a tall one.
Item {
    id: root

    // A CardStatsModel; without one the block shows dashes for its `cardType`
    property alias stats: presenter.stats
    // "Striker" or "Keeper"
    property alias cardType: presenter.emptyCardType
    property bool showGrid: true
    // What the goal grid shows, when it is not the card's own cells or reflexes
    property var goalStats: stats

    readonly property bool wide: width > height * 2
    readonly property real gridWidth: !showGrid ? 0 : wide ? Math.min(width * 0.38, height * 2.6) : Math.min(width, height)

    implicitWidth: 300
    implicitHeight: 56

    CardStatsPresenter { id: presenter }

    Grid {
        id: numbers

        width: root.wide && root.showGrid ? root.width - root.gridWidth - Theme.gap : root.width
        height: root.wide || !root.showGrid ? root.height : root.height - goal.height - root.height * 0.04
        columns: root.wide ? 4 : 1

        Repeater {
            model: presenter.numbers

            CardStat {
                required property var item

                objectName: item.name
                width: numbers.width / numbers.columns
                height: numbers.height * numbers.columns / 4
                stacked: root.wide
                stat: item.name
                value: item.text
                valueColor: item.color
            }
        }
    }

    CardGoal {
        id: goal

        visible: root.showGrid
        x: (root.width - width) / (root.wide ? 1 : 2)
        y: (root.height - height) / (root.wide ? 2 : 1)
        width: root.gridWidth
        stats: root.goalStats
    }
}
