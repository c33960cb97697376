import QtQuick
import Quendrel.MatchView
import Quendrel.Platform

// The outcome of a shot, sweeping in across the pitch.
Item {
    id: root

    readonly property var lines: ({
        Miss: {main: "MISS!", won: "OPPONENT FAILED", lost: "YOU FAILED"},
        Goal: {main: "GOAL!", won: "YOU SCORED A", lost: "FOR OPPONENT"},
        Save: {main: "SAVE!", won: "YOU GOT A", lost: "BY OPPONENT"}
    })[presenter.result]
    // "GOAL! for opponent" reads downwards, "you scored a GOAL!" upwards
    readonly property bool mainFirst: !presenter.playerWon && presenter.result !== "Miss"

    objectName: "shotResult"
    height: 104
    visible: presenter.active && presenter.shown
    onVisibleChanged: if (visible) entrance.restart()

    ShotResultTextPresenter { id: presenter }

    ParallelAnimation {
        id: entrance

        NumberAnimation { target: band; property: "x"; from: presenter.playerWon ? -root.width : root.width; to: 24; duration: 260; easing.type: Easing.OutCubic }
        NumberAnimation { target: main; property: "scale"; from: 2.4; to: 1; duration: 480; easing.type: Easing.OutBack }
    }

    SlantPanel {
        id: band

        x: 24
        width: root.width - 48
        height: root.height
        color: Qt.alpha(presenter.playerWon ? Theme.player : Theme.opponent, 0.94)
        bottomColor: Qt.darker(color, 1.9)
        borderColor: presenter.playerWon ? Theme.lightBlue : Theme.red
        borderWidth: 2

        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            y: root.mainFirst ? 70 : 8
            size: 22
            text: Tr.text(presenter.playerWon ? root.lines.won : root.lines.lost)
        }
        Heading {
            id: main

            anchors.horizontalCenter: parent.horizontalCenter
            y: root.mainFirst ? 2 : 26
            height: 76
            size: 72
            text: Tr.text(root.lines.main)
            color: presenter.playerWon ? Theme.yellow : Theme.text
        }
    }
}
