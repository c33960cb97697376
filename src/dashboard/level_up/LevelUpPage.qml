import QtQuick
import Quendrel.Dashboard

Loader {
    anchors.fill: parent
    // Over the other pages that fill the screen
    z: 1
    active: page.active

    sourceComponent: LevelUpPageView { presenter: page }

    LevelUpPagePresenter { id: page }
}
