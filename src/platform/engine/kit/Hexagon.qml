import QtQuick
import Quendrel.Platform

// Fills its size, with a point at the top unless `flatTop`.
Polygon {
    property bool flatTop: false

    points: flatTop
        ? [Qt.point(width / 4, 0), Qt.point(width * 3 / 4, 0), Qt.point(width, height / 2),
           Qt.point(width * 3 / 4, height), Qt.point(width / 4, height), Qt.point(0, height / 2)]
        : [Qt.point(width / 2, 0), Qt.point(width, height / 4), Qt.point(width, height * 3 / 4),
           Qt.point(width / 2, height), Qt.point(0, height * 3 / 4), Qt.point(0, height / 4)]
    color: Theme.raised
}
