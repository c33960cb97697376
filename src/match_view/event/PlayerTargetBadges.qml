import QtQuick
import Quendrel.Domain
import Quendrel.MatchView

// The names of other strikers, drifting over the cells they aim at, each where it leaves the others readable and
// stays on the goal. It fills the canvas.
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
            property point start

            x: start.x + item.drift.x * drifted - width / 2
            y: start.y + item.drift.y * drifted - height / 2
            scale: item.scale
            opacity: 0
            model: item.model

            Component.onCompleted: {
                const cell = root.grid.centreOf(item.cell);
                const spot = presenter.place(Qt.point(root.grid.x + cell.x, root.grid.y + cell.y),
                                             Qt.size(width * scale, height * scale), item.drift,
                                             Qt.rect(root.grid.x, root.grid.y, root.grid.width, root.grid.height));
                if (!spot) return;
                start = spot;
                appear.start();
            }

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
