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
        CardUpgradeScreen { id: cardUpgrade },
        DropDetailPopup {},
        SettingsDialog {},
        PlayerProfilePopup {},
        StoreProductDetail {},
        RewardDialogs {},
        LevelUpPage { active: !cardUpgrade.active }
    ]

    OpenReadyStack { scene: root }
}
