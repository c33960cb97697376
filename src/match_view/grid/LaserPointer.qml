import QtQuick

// A beam from the ball that stops just short of the cell aimed at.
Item {
    id: root

    property point origin
    property point target
    property color color

    readonly property real gap: 33

    x: origin.x
    y: origin.y
    rotation: Math.atan2(target.x - origin.x, origin.y - target.y) * 180 / Math.PI

    Repeater {
        model: [{width: 9, opacity: 0.25}, {width: 3, opacity: 1}]

        Rectangle {
            required property var modelData

            x: -width / 2
            y: -height
            width: modelData.width
            height: Math.max(0, Math.hypot(root.target.x - root.origin.x, root.target.y - root.origin.y) - root.gap)
            radius: width / 2
            opacity: modelData.opacity
            antialiasing: true
            gradient: Gradient {
                GradientStop { position: 0; color: root.color }
                GradientStop { position: 1; color: "transparent" }
            }
        }
    }
}
