import QtQuick
import Quendrel.Dashboard
import Quendrel.DashboardPages
import Quendrel.Foundation
import Quendrel.Platform

// With a ticket of each kind, the week's waits for the live event's: shown together, the two dialogs would be drawn
// over each other.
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
                shown: weekly.active && (!liveEvent.active || weekly.redeeming)
                ticket: weekly
                reward: weekly.rewardImage
                emblem: LeagueIcon { anchors.centerIn: parent; width: 104; league: standing.league; tier: standing.tier; showTier: true }
            }
            RewardDialog {
                objectName: "eventRewardDialog"
                shown: liveEvent.active && !weekly.redeeming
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
