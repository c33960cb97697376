import QtQuick
import Quendrel.Foundation
import Quendrel.Platform

// The curtain between two scenes. It lets presses through as soon as it starts to lift.
Page {
    id: root

    objectName: "transitionOverlay"
    enabled: presenter.blocking
    visible: presenter.blocking || opacity > 0
    opacity: presenter.blocking ? 1 : 0

    Behavior on opacity {
        NumberAnimation { duration: root.opacity < 0.5 ? Theme.quick : Theme.normal }
    }

    TransitionOverlayPresenter { id: presenter }

    Column {
        anchors.centerIn: parent
        spacing: 24

        Picture { width: 132; height: 132; address: "crest" }
        Spinner { anchors.horizontalCenter: parent.horizontalCenter }
    }
}
