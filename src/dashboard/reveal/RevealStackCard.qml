import QtQuick
import Quendrel.Dashboard
import Quendrel.Platform

// One card of a reveal's deck: face down until `turnOver`, and gone upwards once it is tapped away.
Item {
    id: root

    property alias card: face.card
    property alias count: face.count
    property bool countShown: false
    // How many cards lie on this one; below 0 it has been tapped away
    property int depth: 0
    property bool faceUp: false
    readonly property alias rarity: face.rarity

    function turnOver(color) {
        faceUp = true;
        face.flash(color);
        turn.restart();
    }

    function playProgressAnimation() {
        face.playProgressAnimation();
    }

    width: 200
    height: 260
    y: depth < 0 ? -400 : 0
    z: -depth
    visible: opacity > 0 && depth < 4
    opacity: depth < 0 ? 0 : 1
    rotation: depth <= 0 ? 0 : [0, 7, -7, 13][Math.min(depth, 3)]
    transform: Scale { id: flip; origin.x: root.width / 2 }

    Behavior on y {
        NumberAnimation { duration: 200; easing.type: Easing.OutQuad }
    }

    Behavior on opacity {
        NumberAnimation { duration: 200 }
    }

    Behavior on rotation {
        NumberAnimation { duration: Theme.normal }
    }

    ParallelAnimation {
        id: turn

        NumberAnimation { target: flip; property: "xScale"; from: 0.1; to: 1; duration: 260; easing.type: Easing.OutCubic }
        NumberAnimation { target: root; property: "scale"; from: 1.3; to: 1; duration: 520; easing.type: Easing.OutBack }
    }

    Picture { anchors.fill: parent; visible: !root.faceUp; address: "cards/back" }

    RevealedCard {
        id: face

        objectName: "revealedCard"
        width: root.width
        visible: root.faceUp
        countShown: root.faceUp && root.countShown
    }
}
