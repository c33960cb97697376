import QtQuick
import Quendrel.DashboardPages
import Quendrel.Platform

// How many cards there are of how many, and a button that sorts them by level or by rarity.
Item {
    id: root

    readonly property CardsCountAndFilterPresenter presenter: presenter

    implicitWidth: 300
    implicitHeight: 48

    CardsCountAndFilterPresenter { id: presenter }

    Row {
        x: Theme.margin
        height: root.height
        spacing: 4

        Heading { objectName: "currentCount"; height: root.height; color: Theme.yellow; text: presenter.currentCount }
        Heading { objectName: "totalCount"; height: root.height; text: presenter.totalCount }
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
        text: presenter.buttonText
        onActivated: presenter.updateFilter()
    }
}
