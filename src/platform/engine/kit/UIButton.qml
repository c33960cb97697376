import QtQuick
import Quendrel.Platform

// Anything that can be pressed: it gives way under the finger and clicks. Handle `activated`, not `clicked`.
MouseArea {
    id: root

    property bool interactable: true
    property bool clickSound: true
    property real pressedScale: 0.95
    // How long it takes to give way, and to come back
    property int pressDuration: Theme.quick

    signal activated

    // What a tap does, for whoever presses it on the player's behalf
    function tap() {
        if (!interactable)
            return;
        if (clickSound)
            Host.buttonClicked();
        activated();
    }

    cursorShape: interactable ? Qt.PointingHandCursor : Qt.ArrowCursor
    onClicked: tap()

    transform: Scale {
        id: squeeze

        origin.x: root.width / 2
        origin.y: root.height / 2
        xScale: root.containsPress && root.interactable ? root.pressedScale : 1
        yScale: squeeze.xScale

        Behavior on xScale {
            NumberAnimation { duration: root.pressDuration; easing.type: Easing.OutQuad }
        }
    }
}
