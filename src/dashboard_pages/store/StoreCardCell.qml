import QtQuick
import Quendrel.DashboardPages
import Quendrel.Domain
import Quendrel.Platform

// One of the day's cards.
UIButton {
    id: root

    property alias cell: presenter.cell

    objectName: "storeCard" + tile.cardId
    pressedScale: 0.975
    pressDuration: Theme.tilePress

    StoreCardCellPresenter { id: presenter }

    ProductBackdrop { anchors.fill: parent; gradient: presenter.locked || presenter.copiesLeft === 0 ? "NotClickable" : "PackBundle" }
    GameCardTile { id: tile; anchors.horizontalCenter: parent.horizontalCenter; y: 6; width: 88; enabled: false; card: presenter.card }
    Label {
        objectName: "copiesLeft"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 140
        text: `×${presenter.copiesLeft} ${Tr.text("left")}`
        size: 11
        bold: true
    }
    TextButton {
        objectName: "price"
        x: 7
        y: parent.height - height - 6
        width: parent.width - 2 * x
        height: 35
        size: presenter.locked ? 17 : 20
        enabled: false
        visible: presenter.copiesLeft > 0
        interactable: !presenter.locked
        icon: presenter.locked ? "lock" : ""
        rich: presenter.locked ? "" : presenter.priceText
    }
}
