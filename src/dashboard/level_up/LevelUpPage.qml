import QtQuick
import Quendrel.Dashboard

// Switch `active` off to keep the page back, and out of the back key's reach, while something else is being shown.
Loader {
    anchors.fill: parent
    // Over the other pages that fill the screen
    z: 1

    sourceComponent: Loader {
        active: page.active
        sourceComponent: LevelUpPageView { presenter: page }

        LevelUpPagePresenter { id: page }
    }
}
