import QtQuick
import Quendrel.MatchView
import Quendrel.Platform

// The player's points and position on a plate of their own.
SlantPanel {
    objectName: "eventRewardPanel"
    width: 150
    height: 46
    visible: presenter.active
    color: Theme.raised

    EventRewardPanelPresenter { id: presenter }

    Column {
        anchors.centerIn: parent

        Heading { objectName: "points"; size: 18; text: presenter.points }
        Heading { objectName: "position"; size: 18; text: presenter.position }
    }
}
