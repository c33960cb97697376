import QtQuick
import Quendrel.Foundation
import Quendrel.MatchView
import Quendrel.Platform

// One duel side: its name over the row of its shots, and its score towards the middle.
SlantPanel {
    id: root

    property alias isPlayer: presenter.isPlayer
    // A fixed number of shots in place of three and sudden death; 0 for that
    property alias roundCount: presenter.roundCount
    property bool showScore: true

    objectName: isPlayer ? "playerPanel" : "opponentPanel"
    width: 178
    height: 54
    leftSlant: isPlayer ? 0 : 9
    rightSlant: isPlayer ? 9 : 0
    color: "#f016234f"
    bottomColor: "#f0070d24"
    borderColor: Theme.line
    borderWidth: 1

    PlayerPanelPresenter { id: presenter; onScoreChanged: pop.restart() }
    GuideTarget { targetId: "score" }
    NumberAnimation { id: pop; target: score; property: "scale"; from: 2; to: 1; duration: 500; easing.type: Easing.OutBack }

    Label {
        x: root.isPlayer ? 10 : 56
        y: 6
        width: root.width - 66
        horizontalAlignment: root.isPlayer ? Text.AlignLeft : Text.AlignRight
        size: 13
        bold: true
        text: presenter.name
    }
    Row {
        x: root.isPlayer ? 10 : root.width - width - 10
        y: 26
        spacing: 4

        Repeater {
            model: presenter.nodes

            RoundResultNode {
                required property var item

                objectName: "node"

                result: item.result
                current: item.current
            }
        }
    }
    SlantPanel {
        x: root.isPlayer ? root.width - width : 0
        width: 52
        height: root.height
        leftSlant: 9
        rightSlant: 9
        visible: root.showScore
        color: root.isPlayer ? Theme.player : Theme.opponent
        bottomColor: Qt.darker(color, 1.6)

        Heading {
            id: score

            objectName: "score"
            anchors.centerIn: parent
            size: 40
            text: presenter.score
        }
    }
}
