import QtQuick
import Quendrel.DashboardPages
import Quendrel.Domain
import Quendrel.Foundation

MyCardsCell {
    id: root

    height: 108

    Repeater {
        model: 4

        GameCardTile {
            id: tile

            required property int index
            readonly property var cell: root.item[index]

            x: 20 + index * 89
            y: 3
            width: 68
            visible: cell !== undefined
            card: cell?.card

            GuideTarget { targetId: tile.cell && !root.pooled ? tile.cell.guideId : "" }
        }
    }
}
