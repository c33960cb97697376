import QtQuick
import Quendrel.Platform

// A glow with slowly turning rays, to stand behind something precious. Give it a width.
Item {
    id: root

    property color color: Theme.text

    height: width

    // Soft shapes lose nothing by being drawn small and scaled up, nor by showing a moment late.
    Picture {
        anchors.centerIn: parent
        width: 96
        height: 96
        scale: root.width * 0.8 / width
        address: "effects/glow"
        asynchronous: true
        tint: root.color
    }

    Picture {
        anchors.centerIn: parent
        width: 320
        height: 320
        scale: root.width / width
        address: "effects/rays"
        asynchronous: true
        tint: root.color

        NumberAnimation on rotation { running: root.visible; from: 0; to: 360; duration: 40000; loops: Animation.Infinite }
    }
}
