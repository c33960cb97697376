import QtQuick
import Quendrel.Platform

// Six hexagons lighting up in turn.
Item {
    id: root

    property real size: 44
    property color color: Theme.lightBlue
    property real phase

    implicitWidth: size
    implicitHeight: size

    NumberAnimation on phase {
        running: root.visible
        from: 0
        to: 6
        duration: 900
        loops: Animation.Infinite
    }

    Repeater {
        model: 6

        Hexagon {
            required property int index

            x: (root.size - width) / 2 + Math.cos(index * Math.PI / 3) * root.size * 0.34
            y: (root.size - height) / 2 + Math.sin(index * Math.PI / 3) * root.size * 0.34
            width: root.size * 0.29
            height: root.size * 0.33
            color: root.color
            opacity: 1 - (root.phase - index + 6) % 6 / 7
        }
    }
}
