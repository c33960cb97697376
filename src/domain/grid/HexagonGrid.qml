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

    // The chosen cells and the shot's, also within the keeper's reach, in this item's units: the label of each keeps
    // clear of the others
    readonly property var chosenCells: {
        const scale = presenter.scaleFactor;
        const chosen = [];
        for (const cell of presenter.cells)
            if (cell.state === "Active" || cell.activeBorder)
                chosen.push({ cell: cell, rect: Qt.rect(cell.place.x * scale, cell.place.y * scale, cell.place.width * scale, cell.place.height * scale) });
        return chosen;
    }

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
            goal: Qt.rect(0, 0, root.width, root.height)
            others: root.chosenCells.filter(chosen => chosen.cell !== modelData).map(chosen => chosen.rect)
        }
    }
}
