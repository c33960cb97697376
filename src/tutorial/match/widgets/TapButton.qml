import QtQuick
import Quendrel.Platform
import Quendrel.Tutorial

// The whole screen as a button. It waits a moment, so that a double tap skips no hint.
UIButton {
    id: root

    readonly property bool ready: presenter.active && !guard.running

    objectName: "tapToContinue"
    anchors.fill: parent
    visible: presenter.active
    interactable: ready
    pressedScale: 1
    onActivated: presenter.tap()

    TapButtonPresenter { id: presenter; onActiveChanged: guard.restart() }
    Timer { id: guard; interval: 600 }
}
