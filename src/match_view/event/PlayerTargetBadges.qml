import QtQuick
import Quendrel.Domain
import Quendrel.MatchView

// The names of other strikers, each drifting from the cell it aims at. It fills the canvas.
Item {
    id: root

    required property HexagonGrid grid

    visible: presenter.active

    PlayerTargetBadgesPresenter { id: presenter }

    Repeater {
        model: presenter.badges

        PlayerNameBadge {
            id: badge

            required property var item
            property real drifted
            // In this item's units.
            readonly property point cell: {
                const centre = root.grid.centreOf(item.cell);
                return Qt.point(root.grid.x + centre.x, root.grid.y + centre.y);
            }
            readonly property real drawnHalfWidth: width / 2

            // Kept on the canvas: a name over an edge cell would otherwise run off the screen, where nobody can read it.
            x: Math.max(drawnHalfWidth + 2, Math.min(root.width - drawnHalfWidth - 2, cell.x + item.drift.x * drifted)) - width / 2
            y: cell.y + item.drift.y * drifted - height / 2
            opacity: 0
            model: item.model

            Component.onCompleted: appear.start()

            ParallelAnimation {
                id: appear

                NumberAnimation { target: badge; property: "drifted"; from: 0; to: 1; duration: 2000; easing.type: Easing.OutQuad }
                SequentialAnimation {
                    NumberAnimation { target: badge; property: "opacity"; from: 0; to: 1; duration: 500 }
                    PauseAnimation { duration: 1500 }
                    NumberAnimation { target: badge; property: "opacity"; to: 0; duration: 500 }
                }
            }
        }
    }
}
