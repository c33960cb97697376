import QtQuick
import Quendrel.Match
import Quendrel.MatchView
import Quendrel.Platform

// The whole of a live event, from joining it to the final standings.
Item {
    VideoOverlayPresenter { id: overlay }

    MatchScreen {
        id: screen

        readonly property real dialogTop: buttonsY + 42

        dimmed: overlay.active
        opponentHasHype: false
        bannerY: goalMouth.bottom + 40
        toastsTop: rewardPanel.y + rewardPanel.height + Theme.gap

        PlayerTargetBadges { anchors.fill: parent; grid: screen.grid }
        EventScorePanel { x: 10; y: 14; width: parent.width - 20 }
        EventRewardPanel { id: rewardPanel; anchors.horizontalCenter: parent.horizontalCenter; y: screen.buttonsY + 40 }
        ComboBar { anchors.horizontalCenter: parent.horizontalCenter; y: screen.buttonsY + 4; width: 200 }
        RoundResultStats { anchors.horizontalCenter: parent.horizontalCenter; y: screen.goalMouth.top + 12 }
        EventRewardsButton { id: rewardsButton; x: standingsButton.x - width - 4; y: screen.cardsPanel.y - 18; width: 112 }
        EventLeaderboardButton { id: standingsButton; x: parent.width - width - 8; y: rewardsButton.y + 4; width: 84 }
        ActionTimer {
            id: bottomTimer

            anchors.horizontalCenter: parent.horizontalCenter
            y: rewardsButton.y - height - 4
            position: "Bottom"
        }
        EventRewardsDialog { x: Theme.margin; y: screen.dialogTop; width: parent.width - 2 * x }
        EventLeaderboardsDialog {
            x: Theme.margin
            y: screen.dialogTop
            width: parent.width - 2 * x
            height: bottomTimer.y - y - Theme.gap
        }
        TextChat {
            anchors.fill: parent
            buttonY: screen.cardsPanel.y + 40
            bubblesBottom: screen.cardsPanel.y + 14
        }
    }
    EventConnectingPage {}
    EventResultPage {}
}
