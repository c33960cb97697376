import QtQuick
import Quendrel.Platform

// An icon and an amount.
Row {
    id: root

    // One of a StoreProductPresenter's lines
    required property var modelData
    property int size: 24

    spacing: size / 6

    Picture {
        anchors.verticalCenter: parent.verticalCenter
        width: root.size
        height: root.size
        address: root.modelData.icon
        tint: root.modelData.color
    }
    Heading { anchors.verticalCenter: parent.verticalCenter; text: root.modelData.value; size: root.size; color: root.modelData.color }
}
