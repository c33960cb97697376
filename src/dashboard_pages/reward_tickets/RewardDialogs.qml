import QtQuick
import Quendrel.Dashboard
import Quendrel.DashboardPages
import Quendrel.Foundation
import Quendrel.Platform

// Each dialog shows while it has a ticket to offer; with a ticket of each kind, the live event's lies over the week's.
Item {
    anchors.fill: parent

    EventRewardDialogPresenter { id: liveEvent }
    LeaderboardRewardDialogPresenter { id: weekly }
    PlayerLeaguePresenter { id: standing }
    BuiltWhenShown {
        anchors.fill: parent
        shown: weekly.active || liveEvent.active

        sourceComponent: Item {
            RewardDialog {
                objectName: "weeklyRewardDialog"
                shown: weekly.active
                ticket: weekly
                reward: weekly.rewardImage
                emblem: LeagueIcon { anchors.centerIn: parent; width: 104; league: standing.league; tier: standing.tier; showTier: true }
            }
            RewardDialog {
                objectName: "eventRewardDialog"
                shown: liveEvent.active
                ticket: liveEvent
                emblem: Hexagon {
                    anchors.centerIn: parent
                    width: 106
                    height: 120
                    color: Theme.raised
                    bottomColor: Theme.night
                    borderColor: Theme.gold
                    borderWidth: 3

                    Picture { anchors.centerIn: parent; width: 66; height: 66; address: liveEvent.eventIcon }
                }
            }
        }
    }
}
