import QtQuick
import Quendrel.Dashboard
import Quendrel.Platform

// A line of the settings that leads to one of the game's pages on the web.
SettingsRow {
    id: root

    // The page's path on the game's web site
    property alias link: presenter.link

    buttonText: Tr.text("settings/visit")
    onActivated: presenter.openLink()

    SocialMediaButtonPresenter { id: presenter }
}
