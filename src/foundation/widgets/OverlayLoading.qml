import QtQuick
import Quendrel.Foundation
import Quendrel.Platform

// Blocks presses at once, but dims the screen slowly enough that a short wait does not flash.
InputBlocker {
    objectName: "overlayLoading"
    anchors.fill: parent
    enabled: presenter.active
    visible: presenter.active || opacity > 0
    opacity: presenter.active ? 1 : 0

    Behavior on opacity {
        NumberAnimation { duration: Theme.normal; easing.type: Easing.InQuad }
    }

    OverlayLoadingPresenter { id: presenter }

    Rectangle { anchors.fill: parent; color: Theme.scrim }
    Column {
        anchors.centerIn: parent
        spacing: 14

        Spinner { anchors.horizontalCenter: parent.horizontalCenter; size: 60 }
        Heading { text: Tr.text("common/loading"); color: Theme.mutedText }
    }
}
