import QtQuick
import Quendrel.DashboardPages
import Quendrel.Platform

MyCardsCell {
    id: root

    signal nextFilterRequested

    height: 56

    Row {
        objectName: "cardCount"
        x: Theme.margin
        spacing: 4

        Heading { height: root.height; color: Theme.yellow; text: root.item.owned }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 3
            height: 22
            rotation: 20
            color: Theme.mutedText
        }
        Heading { height: root.height; text: root.item.total }
    }
    TextButton {
        objectName: "sort"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 140
        height: 38
        color: Theme.raised
        icon: "sort"
        text: Tr.text(root.item.filter.toUpperCase())
        onActivated: root.nextFilterRequested()
    }
}
