import QtQuick
import Quendrel.Platform
import Quendrel.Tutorial

// A pulsing hole in a dark screen, and a hand that points at it.
Item {
    id: root

    readonly property point centre: Qt.point(presenter.area.x + presenter.area.width / 2,
                                             presenter.area.y + presenter.area.height / 2)
    property real zoom: 10
    property real presence: 0
    // The target's, before the hole's scale
    readonly property size size: Qt.size(Math.max(44, presenter.area.width + 8), Math.max(44, presenter.area.height + 8))

    anchors.fill: parent
    visible: presenter.active

    FocusPresenter {
        id: presenter

        view: root
    }

    FocusHole {
        objectName: "focusHole"
        x: root.centre.x - width / 2
        y: root.centre.y - height / 2
        width: tapArea.width
        height: tapArea.height
        // Only with a size: its dark does not shrink with it, and round a hole of nothing it would darken the whole screen.
        visible: presenter.showFocusHole && presenter.focusScale > 0
        opacity: root.presence
        radius: Theme.radius * root.zoom
        darkness: 0.9
    }

    UIButton {
        id: tapArea

        objectName: "guideFocus"
        x: root.centre.x - width / 2
        y: root.centre.y - height / 2
        // As large as the hole, so also while it closes in on the target
        width: root.size.width * root.zoom
        height: root.size.height * root.zoom
        visible: presenter.blockInteraction
        onActivated: {
            interactable = false;
            appear.stop();
            dismiss.start();
        }
    }
    InputBlocker {
        anchors.fill: parent
        visible: presenter.blockInteraction
        containmentMask: QtObject {
            function contains(point: point): bool {
                return !tapArea.contains(tapArea.mapFromItem(root, point));
            }
        }
    }

    GuideHand {
        x: root.centre.x
        y: root.centre.y
        visible: presenter.showHand && tapArea.interactable
        fromAbove: y > root.height - 110
    }

    ParallelAnimation {
        id: appear

        running: presenter.active

        NumberAnimation { target: root; property: "presence"; to: 1; duration: 600 }
        SequentialAnimation {
            NumberAnimation { target: root; property: "zoom"; to: presenter.focusScale; duration: 600 }
            // A thousand strokes, out and back in turn
            SequentialAnimation {
                loops: 500

                NumberAnimation { target: root; property: "zoom"; to: presenter.focusScale + 0.1; duration: 400; easing.type: Easing.OutQuad }
                NumberAnimation { target: root; property: "zoom"; to: presenter.focusScale; duration: 400; easing.type: Easing.InQuad }
            }
        }
    }
    ParallelAnimation {
        id: dismiss

        onFinished: presenter.dismissAnimationFinished()

        NumberAnimation { target: root; property: "zoom"; to: 10; duration: 200 }
        NumberAnimation { target: root; property: "presence"; to: 0; duration: 200 }
    }
}
