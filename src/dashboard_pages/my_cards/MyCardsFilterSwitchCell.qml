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
        spacing: Theme.gap

        Heading { height: root.height; color: Theme.yellow; text: root.item.owned }
        Heading { height: root.height; color: Theme.mutedText; text: root.item.total }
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
