import QtQuick
import Quendrel.Match
import Quendrel.Platform

// The player's points, the coins they have earned, and the way to the next tier.
UIButton {
    objectName: "eventRewards"
    height: 50
    visible: presenter.active
    onActivated: presenter.openRewards()

    EventRewardsButtonPresenter { id: presenter }

    Panel { anchors.fill: parent; cut: 9; borderColor: Theme.gold }
    Heading { objectName: "points"; x: 8; y: 6; size: 19; rich: presenter.points }
    Row {
        anchors { right: parent.right; rightMargin: 8 }
        y: 6
        spacing: 3

        Icon { anchors.verticalCenter: parent.verticalCenter; name: "coin"; size: 16 }
        Heading { objectName: "coins"; size: 19; color: Theme.gold; text: presenter.coins }
    }
    ProgressBar {
        x: 10
        y: 34
        width: parent.width - 20
        height: 8
        barColor: Theme.gold
        value: presenter.fill

        Behavior on value { NumberAnimation { duration: 500 } }
    }
}
