import QtQuick
import Quendrel.Foundation
import Quendrel.Platform

// What the device's store shows in place of its own checkout. It charges nothing.
InputBlocker {
    id: root

    objectName: "checkoutSheet"
    anchors.fill: parent
    opacity: presenter.active ? 1 : 0
    visible: presenter.active || opacity > 0
    enabled: presenter.active
    onClicked: presenter.cancel()

    Behavior on opacity {
        NumberAnimation { duration: Theme.quick }
    }

    CheckoutSheetPresenter { id: presenter }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }

    Panel {
        id: sheet

        width: parent.width
        height: content.height + 2 * Theme.margin + cut
        y: presenter.active ? parent.height - height + cut : parent.height
        cut: 24

        Behavior on y {
            NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic }
        }

        // Keeps a press on the sheet from cancelling.
        InputBlocker { anchors.fill: parent }

        SlantPanel {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -2
            width: 120
            height: 5
            color: Theme.yellow
        }

        // Built the first time a purchase asks for it
        BuiltWhenShown {
            id: content

            x: Theme.margin
            y: Theme.margin + 6
            width: parent.width - 2 * Theme.margin
            shown: presenter.active

            sourceComponent: Column {
                spacing: 12

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gap

                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "store"
                        size: 18
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Tr.text("checkout/store")
                        color: Theme.mutedText
                        bold: true
                    }
                }
                Heading {
                    objectName: "checkoutProduct"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: presenter.title
                    size: 32
                }
                Heading {
                    objectName: "checkoutPrice"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: presenter.price
                    size: 48
                    color: Theme.yellow
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gap

                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "info"
                        size: 18
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Tr.text("checkout/nothing_charged")
                        color: Theme.green
                        bold: true
                    }
                }
                Paragraph {
                    width: parent.width
                    text: Tr.text("checkout/explanation")
                }
                TextButton {
                    objectName: "checkoutBuy"
                    width: parent.width
                    text: Tr.text("checkout/buy", presenter.price)
                    onActivated: presenter.buy()
                }
                TextButton {
                    objectName: "checkoutCancel"
                    width: parent.width
                    color: Theme.raised
                    text: Tr.text("common/cancel")
                    onActivated: presenter.cancel()
                }
            }
        }
    }
}
