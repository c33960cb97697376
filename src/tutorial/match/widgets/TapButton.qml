import QtQuick
import Quendrel.Platform
import Quendrel.Tutorial

// The whole screen as a button.
UIButton {
    objectName: "tapToContinue"
    anchors.fill: parent
    visible: presenter.active
    pressedScale: 1
    onActivated: presenter.tap()

    TapButtonPresenter { id: presenter }
}
