import QtQuick
import Quendrel.MatchView
import Quendrel.Platform

// The stadium behind the match's widgets. It fills the canvas.
Item {
    id: root

    // Where the hexagon grid belongs, and where the ball waits
    readonly property rect goalMouth: presenter.goalMouth
    readonly property point ballSpot: presenter.ballSpot
    // Darkens the picture behind a dialog or the chat
    property bool dimmed

    CustomVideoDisplay {
        id: presenter
        display: video
        canvasHeight: root.height
    }
    VideoFallbackPresenter { id: fallback }
    HexagonVideoPeakPresenter { id: peek }

    VideoDisplay {
        id: video
        objectName: "video"
        // Not anchored: anchors round to whole units, and the goal would slip from under the grid.
        y: (root.height - height) / 2
        width: presenter.pictureSize.width
        height: presenter.pictureSize.height
        visible: still.opacity < 1
    }

    Picture {
        id: still
        objectName: "videoFallback"
        anchors.fill: video
        address: "match/empty_goal"
        visible: opacity > 0

        states: State {
            name: "hidden"
            when: fallback.showVideo
            PropertyChanges { still.opacity: 0 }
        }
        transitions: [
            Transition { to: "hidden"; NumberAnimation { property: "opacity"; duration: 120 } },
            Transition { from: "hidden"; NumberAnimation { property: "opacity"; duration: 250 } }
        ]
    }

    // The picture must stay under the grid, so the window that follows the aim is a shaft of light.
    Picture {
        objectName: "peekWindow"
        address: "match/aim_light"
        fillMode: Image.Stretch
        // Its point at the anchor's share of its width stands at that share of the picture's width.
        x: peek.anchor * (root.width - width)
        y: root.goalMouth.bottom + 20 - height
        width: 110
        height: 280

        Behavior on x { NumberAnimation { duration: peek.aiming ? 1000 : 300; easing.type: Easing.OutSine } }
    }

    Rectangle {
        objectName: "videoOverlay"
        anchors.fill: parent
        color: "black"
        opacity: root.dimmed ? 0.4 : 0
        visible: opacity > 0

        Behavior on opacity { NumberAnimation { duration: 300 } }
    }
}
