import QtQuick
import Quendrel.Platform

// A parallelogram leaning right; either side can stand upright.
Polygon {
    property real leftSlant: Math.min(height * Theme.slant, width / 2)
    property real rightSlant: Math.min(height * Theme.slant, width / 2)

    points: [Qt.point(leftSlant, 0), Qt.point(width, 0), Qt.point(width - rightSlant, height), Qt.point(0, height)]
    color: Theme.panel
}
