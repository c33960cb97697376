import QtQuick
import Quendrel.Dashboard

Loader {
    // Keeps the page back while the card upgrade that brought the level is still being shown
    property bool held: false

    anchors.fill: parent
    // Over the other pages that fill the screen
    z: 1
    active: page.active && !held

    sourceComponent: LevelUpPageView { presenter: page }

    LevelUpPagePresenter { id: page }
}
