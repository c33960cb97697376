import QtQuick
import Quendrel.Platform

// A hand that keeps tapping this item's position.
Item {
    id: root

    property bool fromAbove
    // From the finger tip to the point
    property real distance

    rotation: fromAbove ? 200 : -20

    SequentialAnimation on distance {
        running: root.visible
        loops: Animation.Infinite

        NumberAnimation { from: 4; to: 22; duration: 450; easing.type: Easing.OutQuad }
        NumberAnimation { to: 4; duration: 350; easing.type: Easing.InQuad }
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
        x: -size * 10 / 24
        y: root.distance
        name: "hand"
        size: 64
    }
}
