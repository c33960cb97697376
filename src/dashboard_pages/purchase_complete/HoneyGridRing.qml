import QtQuick
import Quendrel.Platform

// A ring of honeycomb cells around its origin, with a light running along it.
Item {
    id: root

    property color color
    property real phase

    NumberAnimation on phase { from: 0; to: 1; duration: 2400; loops: Animation.Infinite }

    Repeater {
        model: 24

        Hexagon {
            required property int index

            // Four cells along each side of a hexagon that stands on a point
            readonly property real corner: Math.floor(index / 4) * Math.PI / 3
            readonly property real along: corner + 2 * Math.PI / 3

            x: 41 * (4 * Math.sin(corner) + index % 4 * Math.sin(along)) - width / 2
            y: -41 * (4 * Math.cos(corner) + index % 4 * Math.cos(along)) - height / 2
            width: 41
            height: 35.5
            flatTop: true
            color: Qt.alpha(root.color, 0.3)
            borderColor: root.color
            borderWidth: 1.5
            opacity: 0.55 + 0.35 * Math.cos(4 * Math.PI * (root.phase - index / 24))
        }
    }
}
