import QtQuick
import Quendrel.Dashboard
import Quendrel.DashboardPages

DashboardShell {
    id: root

    pages: [
        HomePage { offer: PrivateOfferWidget {} },
        MyCardsPage {},
        PlayPage {}
    ]
    popups: [
        CardDetailPage {},
        CardUpgradeScreen {},
        DropDetailPopup {},
        SettingsDialog {},
        PlayerProfilePopup {},
        StoreProductDetail {},
        LevelUpPage {}
    ]

    OpenReadyStack { scene: root }
}
