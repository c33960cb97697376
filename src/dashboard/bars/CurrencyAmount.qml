import QtQuick
import Quendrel.Dashboard
import Quendrel.Platform

// One balance of the currencies bar.
UIButton {
    id: root

    property alias icon: icon.name
    property alias text: amount.text
    // Where flying icons land, in the parent's units
    readonly property point target: Qt.point(x + icon.x + icon.width / 2, y + height / 2)

    width: 113
    height: 40
    onTextChanged: bump.restart()

    SlantPanel {
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x
        height: 26
        color: Theme.night
        borderColor: Theme.line
        borderWidth: 1

        OpenStoreButton { anchors.right: parent.right; height: parent.height }
    }
    Icon {
        id: icon

        anchors.verticalCenter: parent.verticalCenter
        size: 30

        NumberAnimation on scale { id: bump; running: false; from: 1.3; to: 1; duration: 350 }
    }
    Heading {
        id: amount

        x: 31
        width: parent.width - x - 28
        height: parent.height
        size: 19
        horizontalAlignment: Text.AlignHCenter
    }
}
