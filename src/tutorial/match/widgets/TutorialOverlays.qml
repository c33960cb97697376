import QtQuick
import Quendrel.Platform
import Quendrel.Tutorial

// A spotlight on what the coach is speaking of. It glides from one thing to the next.
Item {
    id: root

    property rect area: presenter.area
    property real padding

    clip: true
    opacity: presenter.active ? 1 : 0
    visible: opacity > 0

    Behavior on opacity {
        NumberAnimation { duration: Theme.normal }
    }
    Behavior on area {
        enabled: root.opacity > 0.5

        PropertyAnimation { duration: 350; easing.type: Easing.InOutCubic }
    }
    SequentialAnimation on padding {
        running: root.visible
        loops: Animation.Infinite

        NumberAnimation { from: 5; to: 8; duration: 600; easing.type: Easing.InOutSine }
        NumberAnimation { from: 8; to: 5; duration: 600; easing.type: Easing.InOutSine }
    }

    TutorialOverlaysPresenter { id: presenter; view: root }

    FocusHole {
        objectName: "spotlight"
        x: root.area.x - root.padding
        y: root.area.y - root.padding
        width: root.area.width + 2 * root.padding
        height: root.area.height + 2 * root.padding
        darkness: 0.62
    }
}
