import QtQuick
import Quendrel.Foundation
import Quendrel.MatchView
import Quendrel.Platform

// One side's hype: ten nodes that fill up, and above them the bonuses that full bars have earned.
Item {
    id: root

    property alias isPlayer: emitter.isPlayer
    // Where gained hype flies in from
    property point origin

    readonly property int direction: isPlayer ? Qt.LeftToRight : Qt.RightToLeft

    objectName: isPlayer ? "playerHype" : "opponentHype"
    width: 150
    height: 36

    HypeEmitterPresenter {
        id: emitter

        enabled: root.visible
        onRefreshed: {
            for (let i = 0; i < nodes.count; ++i)
                (nodes.itemAt(i) as HypeNode)?.flyer.settle();
        }
        onBonusShown: {
            for (let i = 0; i < nodes.count; ++i)
                (nodes.itemAt(i) as HypeNode)?.showBonus();
        }
        onEmitted: (first, count) => {
            for (let i = 0; i < count; ++i)
                (nodes.itemAt(first + i) as HypeNode).flyer.flyIn({item: root, x: root.origin.x, y: root.origin.y}, i * 200);
        }
    }
    HypeBonusIndicator {
        id: indicator

        isPlayer: root.isPlayer
        onGained: (first, count) => {
            for (let i = 0; i < count && first + i < bonuses.count; ++i)
                (bonuses.itemAt(first + i) as FlyingIcon).flyIn({item: root, x: root.width / 2, y: root.height}, i * 300);
        }
    }
    GuideTarget { targetId: root.objectName }

    Repeater {
        id: bonuses

        model: 5

        FlyingIcon {
            required property int index

            x: root.isPlayer ? index * 18 : root.width - width - index * 18
            size: 17
            name: "star"
            tint: Theme.orange
            objectName: "bonusIcon"
            earned: index < indicator.count
            punch: 2
            punchDuration: 1500
            waitsAtStart: true
        }
    }
    Row {
        y: 20
        width: parent.width
        spacing: 1
        layoutDirection: root.direction

        Repeater {
            id: nodes

            model: emitter.nodeCount

            HypeNode {
                required property int index

                inRange: index < emitter.hype + emitter.range
                earned: index < emitter.hype
            }
        }
    }
}
