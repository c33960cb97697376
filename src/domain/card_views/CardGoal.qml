import QtQuick
import Quendrel.Platform
import Quendrel.Domain

// A small goal with a striker's red and green cells, or a keeper's reach from the centre. Give it a width.
Item {
    id: root

    // A CardStatsModel
    property alias stats: presenter.stats
    // Hides the cells that a keeper does not reach
    property alias reachOnly: presenter.reachOnly

    readonly property real post: Math.max(1.2, width / 70)

    implicitHeight: grid.height + post
    // The frame hides what the edge cells reach past it.
    clip: true

    CardGoalPresenter {
        id: presenter

        grid: grid.presenter
    }

    Rectangle {
        anchors.fill: parent
        color: Qt.alpha(Theme.night, 0.7)
    }

    HexagonGrid {
        id: grid

        x: root.post
        y: root.post
        width: root.width - 2 * root.post
    }

    Rectangle { width: root.width; height: root.post }
    Rectangle { width: root.post; height: root.height }
    Rectangle { x: root.width - width; width: root.post; height: root.height }
}
