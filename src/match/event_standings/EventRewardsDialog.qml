import QtQuick
import Quendrel.Match
import Quendrel.Platform

EventDialog {
    id: root

    objectName: "eventRewardsDialog"
    height: bar.y + bar.height + 14
    shown: presenter.active
    title: Tr.text("match/rewards")

    EventRewardsDialogPresenter { id: presenter }

    Column {
        id: tiers

        x: 10
        y: root.contentTop
        width: parent.width - 20
        spacing: 3

        Repeater {
            model: presenter.tiers

            EventRewardRow { width: tiers.width }
        }
    }
    ProgressBar {
        id: bar

        x: 14
        y: tiers.y + tiers.height + 12
        width: parent.width - 28
        height: 24
        value: presenter.fill

        Behavior on value { NumberAnimation { duration: 500 } }

        Heading { objectName: "progress"; anchors.centerIn: parent; size: 19; text: presenter.progress }
    }
}
