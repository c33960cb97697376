import QtQuick
import Quendrel.Domain

// The 17 cells; those at the edges reach past the frame. Give it the goal's width, and hand `presenter` to whoever paints it.
Item {
    id: root

    readonly property alias presenter: presenter

    // The middle of what shows of a cell inside the frame, in this item's units
    function centreOf(gridId) {
        const visiblePart = presenter.visiblePartOf(gridId);
        return Qt.point((visiblePart.x + visiblePart.width / 2) * width, (visiblePart.y + visiblePart.height / 2) * height);
    }

    implicitHeight: width * Math.sqrt(3) / 5

    HexagonGridPresenter {
        id: presenter

        height: root.height
    }

    Repeater {
        model: presenter.cells

        HexagonCell {
            required property HexagonPresenter modelData

            cell: modelData
            scaleFactor: presenter.scaleFactor
        }
    }
}
