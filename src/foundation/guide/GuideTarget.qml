import QtQuick
import Quendrel.Foundation
import Quendrel.Platform

// Lets the guide point at the item that holds this, and press it if it is a button.
Item {
    id: root

    property alias targetId: presenter.targetId
    property alias kind: presenter.kind
    property alias subject: presenter.subject
    property UIButton button: parent as UIButton
    readonly property GuideTargetPresenter target: presenter

    visible: false

    GuideTargetPresenter {
        id: presenter

        item: root.parent
        isButton: root.button !== null
        onClickRequested: root.button?.tap()
    }
}
