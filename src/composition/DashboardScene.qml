import QtQuick
import Quendrel.Dashboard

DashboardShell {
    id: root

    pages: [
        HomePage {},
        PlayPage {}
    ]
    popups: [
        DropDetailPopup {},
        SettingsDialog {},
        PlayerProfilePopup {},
        LevelUpPage {}
    ]

    OpenReadyStack { scene: root }
}
