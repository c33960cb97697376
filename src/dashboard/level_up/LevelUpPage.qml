import QtQuick
import Quendrel.Dashboard

Loader {
    anchors.fill: parent
    // Over the other pages that fill the screen: a card's upgrade can bring the level.
    z: 1
    active: page.active

    sourceComponent: LevelUpPageView { presenter: page }

    LevelUpPagePresenter { id: page }
}
