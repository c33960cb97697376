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
        CardUpgradeScreen { id: cardUpgrade },
        DropDetailPopup {},
        SettingsDialog {},
        PlayerProfilePopup {},
        StoreProductDetail {},
        LevelUpPage { held: cardUpgrade.active }
    ]

    OpenReadyStack { scene: root }
}
