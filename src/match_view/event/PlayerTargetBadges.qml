import QtQuick
import Quendrel.Domain
import Quendrel.MatchView

// The names of other strikers, drifting over the cells they aim at. It fills the canvas.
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
            readonly property point cell: root.grid.centreOf(item.cell)

            x: Math.max(2, Math.min(root.width - width - 2, root.grid.x + cell.x + item.drift.x * drifted - width / 2))
            y: root.grid.y + cell.y + item.drift.y * drifted - height / 2
            name: item.name

            NumberAnimation on drifted { from: 0; to: 1; duration: 2000; easing.type: Easing.OutQuad }
            SequentialAnimation on opacity {
                NumberAnimation { from: 0; to: 1; duration: 500 }
                PauseAnimation { duration: 1500 }
                NumberAnimation { to: 0; duration: 500 }
            }
        }
    }
}
