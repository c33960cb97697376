import QtQuick
import Quendrel.Dashboard
import Quendrel.DashboardPages

DashboardShell {
    id: root

    pages: [
        HomePage {
            fansBar: FansBar {}
            offer: PrivateOfferWidget {}
        },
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
        RewardDialogs {},
        LevelUpPage {}
    ]

    OpenReadyStack { scene: root }
}
