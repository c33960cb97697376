import QtQuick
import Quendrel.Platform

// A list of rows of unequal, known heights. A ListView only estimates where rows out of view are, so this one
// measures its position from `rowTops`.
VirtualList {
    id: root

    // Where each row begins, and last where the list ends
    property var rowTops: [0]
    property real glidePosition
    property real keptFraction
    property real keptRange

    readonly property real range: Math.max(0, (rowTops[rowTops.length - 1] ?? 0) + bottomMargin - height)

    function position() {
        const index = indexAt(1, Math.max(contentY, originY));
        return index < 0 ? 0 : rowTops[index] + contentY - itemAtIndex(index).y;
    }

    function moveTo(target) {
        let index = 0;
        while (index + 1 < count && rowTops[index + 1] <= target)
            ++index;
        positionViewAtIndex(index, ListView.Beginning);
        const row = itemAtIndex(index);
        if (row)
            contentY = row.y + target - rowTops[index];
    }

    function glideTo(index) {
        cancelFlick();
        glide.from = position();
        glide.to = Math.min(rowTops[index], range);
        glide.restart();
    }

    function keepPosition() {
        keptRange = range;
        keptFraction = range > 0 ? Math.min(position() / range, 1) : 0;
    }

    function restorePosition() {
        if (range === keptRange)
            return;
        forceLayout();
        moveTo(keptFraction * range);
    }

    spacing: 0
    cacheBuffer: 150
    reuseItems: true
    bottomMargin: 12
    onGlidePositionChanged: moveTo(glidePosition)

    NumberAnimation { id: glide; target: root; property: "glidePosition"; duration: 300; easing.type: Easing.OutCubic }
}
