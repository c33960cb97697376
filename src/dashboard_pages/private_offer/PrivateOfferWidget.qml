import QtQuick
import Quendrel.Dashboard
import Quendrel.DashboardPages
import Quendrel.Platform

UIButton {
    id: root

    objectName: "privateOffer"
    implicitWidth: 84
    implicitHeight: 100
    pressedScale: 0.975
    pressDuration: Theme.tilePress
    interactable: presenter.active
    visible: scale > 0
    scale: presenter.active ? 1 : 0
    onActivated: presenter.open()

    Behavior on scale {
        NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic }
    }

    DashboardPrivateOfferPresenter { id: presenter }

    Hexagon {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 70
        height: 78
        color: "#8a3df0"
        bottomColor: "#2a1470"
        borderColor: Theme.yellow
        borderWidth: 2
    }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 2
        width: 68
        height: 68
        address: "storeProduct_packs4_small"

        SequentialAnimation on scale {
            running: root.visible
            loops: Animation.Infinite

            NumberAnimation { to: 1.1; duration: 600; easing.type: Easing.InOutSine }
            NumberAnimation { to: 1; duration: 600; easing.type: Easing.InOutSine }
        }
    }
    SlantPanel {
        y: 60
        width: parent.width
        height: 21
        color: Theme.red

        Heading { anchors.fill: parent; horizontalAlignment: Text.AlignHCenter; text: presenter.packsText; size: 17 }
    }
    CountdownTag {
        objectName: "countdown"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 81
        size: 12
        visible: presenter.expiresAt !== undefined
        endTime: presenter.expiresAt
        onFinished: presenter.productExpired()
    }
}
