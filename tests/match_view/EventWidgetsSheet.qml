import QtQuick
import Quendrel.Domain
import Quendrel.MatchView
import Quendrel.Platform

Rectangle {
    color: Theme.ground

    HexagonGrid { id: grid; objectName: "goal"; x: 10; y: 440; width: 355 }
    PlayerTargetBadges { anchors.fill: parent; grid: grid }
    TextChat { anchors.fill: parent; buttonY: 700; bubblesBottom: 690 }

    Column {
        x: 40
        y: 40
        spacing: 20

        Repeater {
            model: 7

            PlayerNameBadge {
                required property int index

                objectName: "badge" + index
            }
        }
        PlayerNameBadge { objectName: "grown"; scale: 0.55; allowDynamicScale: true }
        EventRewardPanel {}
        ComboBar { width: 200 }
        RoundResultStats {}
    }
}
