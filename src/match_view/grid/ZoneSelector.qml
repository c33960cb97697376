import QtQuick
import Quendrel.Domain
import Quendrel.Foundation
import Quendrel.MatchView
import Quendrel.Platform

// The hexagon grid over the goal, the line of the shot and the hint. It fills the canvas.
Item {
    id: root

    property rect goalMouth
    property point ballSpot
    // Lets the shot be seen
    property bool faded
    // Something else stands in the hint's place, so it shows above the goal instead
    property bool hintCovered
    readonly property alias grid: grid

    visible: selector.active && presenter.inPlay

    ZoneSelectorPresenter { id: selector }
    MatchHexagonGridPresenter {
        id: presenter

        grid: grid.presenter
        showTooltips: true
        onHexagonSelected: gridId => {
            selector.select(gridId);
            changeSound.play();
        }
    }
    SoundFeedback { id: changeSound; sound: "grid" }

    Item {
        anchors.fill: parent
        opacity: root.faded ? 0 : 1
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation { duration: 600; easing.type: Easing.InQuad }
        }

        LaserPointer {
            origin: root.ballSpot
            target: presenter.strikerCell < 0 ? origin
                : Qt.point(grid.x + grid.centreOf(presenter.strikerCell).x, grid.y + grid.centreOf(presenter.strikerCell).y)
            visible: presenter.laserVisible
            color: selector.role === "Striker" ? Theme.lightBlue : Theme.red
        }
        HexagonGrid {
            id: grid

            objectName: "goalGrid"
            x: root.goalMouth.x
            y: root.goalMouth.y
            width: root.goalMouth.width

            GuideTarget { targetId: "goal" }
        }
    }

    MouseArea {
        function touch(mouse) {
            const point = mapToItem(grid, mouse.x, mouse.y);
            presenter.touch(point.x / grid.width, point.y / grid.height);
        }

        objectName: "goalTouchArea"
        y: root.goalMouth.top - 30
        width: parent.width
        height: root.goalMouth.height + 60
        visible: selector.selectionEnabled
        preventStealing: true
        cursorShape: Qt.PointingHandCursor
        onPressed: mouse => touch(mouse)
        onPositionChanged: mouse => touch(mouse)
    }

    SlantPanel {
        objectName: "aimHint"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.hintCovered ? root.goalMouth.top - height - 16 : root.ballSpot.y + Math.min(70, (root.height - root.ballSpot.y - 200) / 2)
        width: hint.width + 76
        height: 36
        visible: selector.hintActive
        color: "#cc070d24"
        borderColor: Theme.yellow
        borderWidth: 1

        SequentialAnimation on scale {
            running: selector.hintActive
            loops: Animation.Infinite
            NumberAnimation { to: 1.06; duration: 500; easing.type: Easing.InOutSine }
            NumberAnimation { to: 1; duration: 500; easing.type: Easing.InOutSine }
        }

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            x: 20
            name: selector.hintTerm === "AIM YOUR SHOT" ? "target" : "glove"
            size: 22
            tint: Theme.yellow
        }
        Heading {
            id: hint

            anchors.verticalCenter: parent.verticalCenter
            x: 52
            text: selector.hintTerm ? Tr.text(selector.hintTerm).toUpperCase() : ""
        }
    }
}
