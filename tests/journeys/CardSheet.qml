import QtQuick
import Quendrel.Platform
import Quendrel.Domain
import Quendrel.DashboardPages

// The domain's views on three sheets, and the card pages' small widgets on a fourth; the test gives each its content.
Rectangle {
    id: root

    property string sheet: "tiles"

    objectName: "sheets"
    anchors.fill: parent
    color: Theme.ground

    Flow {
        visible: root.sheet === "tiles"
        anchors { fill: parent; margins: 10 }
        spacing: 6

        Repeater {
            model: [200, 140, 114, 114, 114, 84, 84, 84, 84, 66, 66, 66, 66, 66]

            GameCardTile {
                required property int index
                required property int modelData

                objectName: "tile" + index
                width: modelData
            }
        }
    }

    Flow {
        visible: root.sheet === "panels"
        anchors { fill: parent; margins: 16 }
        spacing: 10

        CardStatsBlock { objectName: "striker"; width: 343 }
        CardStatsBlock { objectName: "keeper"; width: 343 }
        CardStatsBlock { objectName: "smallStriker"; width: 76; height: 100 }
        CardStatsBlock { objectName: "empty"; width: 100; height: 130; cardType: "Keeper" }
        CardStatsBlock { objectName: "smallKeeper"; width: 140; height: 170 }
        CardStatsBlock { objectName: "strikerGains"; width: 343 }
        CardStatsBlock { objectName: "keeperGains"; width: 343 }

        Column {
            LeaderboardRow { objectName: "row0"; listIndex: 0; reward: "content/premium_pack" }
            LeaderboardRow { objectName: "row1"; listIndex: 1; reward: "content/standard_pack" }
            LeaderboardRow { objectName: "row2"; listIndex: 2; own: true }
            LeaderboardRow { objectName: "row3"; listIndex: 3 }
        }

        TeamOverallBadge { overall: 50; badgeState: "Talent" }
        TeamOverallBadge { overall: 73; badgeState: "Pro" }
        TeamOverallBadge { overall: 91 }
    }

    Column {
        visible: root.sheet === "widgets"
        anchors { fill: parent; margins: 16 }
        spacing: 16

        CardStatsComparison { objectName: "keeperComparison"; width: 343; height: 190 }
        CardStatsComparison { objectName: "strikerComparison"; width: 343; height: 190 }
        CardsCountAndFilter { objectName: "countAndFilter"; width: 343 }
    }

    Column {
        visible: root.sheet === "grids"
        x: 37
        y: 30
        // The cells at the edges reach half a cell past each grid's frame.
        spacing: 56

        HexagonGrid { objectName: "aiming"; width: 300 }
        HexagonGrid { objectName: "keeping"; width: 300 }
        HexagonGrid { objectName: "shot"; width: 300 }
        HexagonGrid { objectName: "onlyActive"; width: 300 }
    }
}
