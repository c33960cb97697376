import QtQuick
import Quendrel.Dashboard
import Quendrel.DashboardPages
import Quendrel.Platform
import Quendrel.Services

// Says what a product costs, or when it is back. The whole cell takes the press.
Loader {
    id: root

    required property StoreProductPresenter product
    readonly property int size: Math.round(height * 0.57)

    signal recharged

    objectName: "price"
    enabled: false
    sourceComponent: ({ Paying: paying, Free: free, WatchAd: watchAd, OnCooldown: cooldown })[product.priceButton] ?? null

    Component {
        id: paying

        TextButton { size: root.size; rich: root.product.priceText }
    }
    Component {
        id: free

        TextButton { size: root.size; color: Theme.green; text: Tr.text("FREE") }
    }
    Component {
        id: watchAd

        AdButton { size: isAvailable ? root.size : 11; adState: root.product.adState; availableText: Tr.text("FREE") }
    }
    Component {
        id: cooldown

        TextButton {
            objectName: "cooldown"
            interactable: false
            size: root.size - 3
            text: recharge.text

            CountdownPresenter { id: recharge; endTime: root.product.rechargedAt; onFinished: root.recharged() }
        }
    }
}
