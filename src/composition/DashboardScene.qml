import QtQuick
import Quendrel.Dashboard
import Quendrel.DashboardPages

DashboardShell {
    id: root

    pages: [
        HomePage {},
        MyCardsPage {},
        PlayPage {}
    ]
    popups: [
        CardDetailPage {},
        CardUpgradeScreen {},
        DropDetailPopup {},
        SettingsDialog {},
        PlayerProfilePopup {},
        LevelUpPage {}
    ]

    OpenReadyStack { scene: root }
}
