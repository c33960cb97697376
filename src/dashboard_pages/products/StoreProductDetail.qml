import QtQuick
import Quendrel.Dashboard
import Quendrel.DashboardPages
import Quendrel.Foundation
import Quendrel.Platform

PopupFrame {
    id: root

    readonly property bool isWelcomeBundle: product.kind === "WelcomeBundle"
    readonly property bool isPackBundle: product.kind === "PackBundle"
    readonly property bool isCurrency: product.kind === "CurrencyProduct"

    objectName: "productDetail"
    shown: presenter.active
    accent: isWelcomeBundle ? Theme.red : Theme.blue
    onCloseRequested: presenter.close()

    GenericStoreProductDetailPresenter { id: presenter }
    StoreProductPresenter { id: product; cell: presenter.cell }
    BuiltWhenShown {
        width: parent.width
        shown: root.shown

        sourceComponent: Column {
            spacing: 12

            ProductBackdrop {
                width: parent.width
                height: root.isCurrency ? 220 : 160
                visible: !root.isWelcomeBundle
                gradient: product.gradient
                vivid: root.isPackBundle
                clip: true

                LightRays { anchors.centerIn: picture; width: 340; color: Theme.lightBlue }
                AssetImage {
                    id: picture

                    y: 4
                    width: parent.width
                    height: 152
                    loadAnimation: root.isCurrency ? "None" : "FadeIn"
                    address: root.isWelcomeBundle ? "" : product.image
                }
                Repeater {
                    model: root.isCurrency ? Array.from(product.lines).slice(0, 1) : []

                    StoreProductContentItem { x: (picture.width - width) / 2; y: 160; size: 42 }
                }
                DropRatesButton { x: parent.width - width - 8; y: 8; visible: root.isPackBundle }
            }
            WelcomeBundleBanner {
                width: parent.width
                height: 150
                visible: root.isWelcomeBundle
                bundle: product
            }
            ContentItemsList {
                width: parent.width
                visible: !root.isCurrency
                items: product.content
                tier: root.isPackBundle ? product.tier : undefined
                header: "Contains:"
                headerIndex: root.isPackBundle ? 1 : 0
            }
            CountdownTag {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: presenter.expires
                prefix: Tr.text("ENDS IN")
                endTime: presenter.expirationDate
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16

                StruckPrice { anchors.verticalCenter: parent.verticalCenter; text: product.priceBeforeDiscount; size: 26 }
                TextButton {
                    objectName: "buy"
                    width: 200
                    height: 54
                    color: presenter.productIsFree ? Theme.green : Theme.yellow
                    rich: presenter.productIsFree ? Tr.text("FREE") : presenter.purchaseButtonText
                    onActivated: presenter.purchaseButtonClicked()
                }
            }
        }
    }
}
