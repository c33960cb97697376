import QtQuick
import Quendrel.Platform

// Copies of one picture that fly out from this point and fade as `progress` runs from 0 to 1.
Item {
    id: root

    property real progress: 1
    property int count: 12
    property real reach: 200
    property real size: 14
    property string address: "effects/spark"
    property color color: Theme.text

    visible: progress < 1
    opacity: Math.min(1, 2.5 * (1 - progress))

    Repeater {
        model: root.count

        Picture {
            required property int index
            readonly property real angle: (index + Math.random()) / root.count * 2 * Math.PI
            readonly property real chance: Math.random()
            readonly property real distance: root.reach * (0.55 + 0.45 * chance) * (1 - Math.pow(1 - root.progress, 3))

            x: Math.cos(angle) * distance - width / 2
            y: Math.sin(angle) * distance * 1.2 - height / 2 + 50 * root.progress * root.progress
            width: root.size
            height: root.size
            scale: 1.2 - chance * 0.6
            rotation: (chance - 0.5) * 400 * root.progress
            address: root.address
            tint: root.color
        }
    }
}
