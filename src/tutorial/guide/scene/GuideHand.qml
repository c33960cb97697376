import QtQuick
import Quendrel.Platform

// A hand that keeps tapping this item's position.
Item {
    id: root

    property bool fromAbove
    // From the finger tip to the point
    property real distance

    rotation: fromAbove ? 200 : -20

    // The tip taps the point and lifts no farther than stays on a small cell
    SequentialAnimation on distance {
        running: root.visible
        loops: Animation.Infinite

        NumberAnimation { from: 0; to: 12; duration: 450; easing.type: Easing.OutQuad }
        NumberAnimation { to: 0; duration: 350; easing.type: Easing.InQuad }
    }

    Icon {
        anchors.centerIn: hand
        anchors.verticalCenterOffset: 1
        name: "hand"
        size: 72
        tint: Theme.night
        opacity: 0.8
    }
    Icon {
        id: hand

        objectName: "guideHand"
        // The finger tip is at (10, 1.8) of the picture's 24 units.
        x: -size * 10 / 24
        y: root.distance - size * 1.8 / 24
        name: "hand"
        size: 64
    }
}
