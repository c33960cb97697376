import QtQuick
import Quendrel.Platform

// The ground of a group of content, with two cut corners.
Polygon {
    property real cut: Math.min(14, width / 4, height / 4)

    points: [Qt.point(cut, 0), Qt.point(width, 0), Qt.point(width, height - cut),
             Qt.point(width - cut, height), Qt.point(0, height), Qt.point(0, cut)]
    color: Theme.panel
    bottomColor: Qt.darker(color, 1.35)
    borderColor: Theme.line
    borderWidth: 1
}
