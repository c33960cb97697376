#pragma once

#include "domain/match/event_state_models.h"
#include "foundation/presenters/ui_models.h"

namespace qd {

struct EventRewardsButtonModel : UIWidgetModel {
    Property<int> Points;
    /// Of the next tier; of the last one once that is reached.
    Property<int> PointsMax;
    /// Of the highest tier reached.
    Property<int> RewardCoins;
    Command<> OpenRewards;
};

struct EventLeaderboardButtonModel : UIWidgetModel {
    /// 0 for a player who is not ranked yet.
    Property<int> CurrentPosition;
    Command<> OpenLeaderboard;
};

struct EventRewardsDialogModel : UIWidgetModel {
    Property<int> PlayerPoints;
    Property<int> NextRewardPoints;
    /// The highest first.
    Property<std::vector<EventReward>> EventRewards;
    Property<std::optional<EventReward>> HighestRewardReached;
};

struct EventLeaderboardsDialogModel : UIWidgetModel {
    /// As the backend sends it: from 1, and 0 for a player not ranked yet.
    Property<int> PlayerPosition;
    Property<std::string> PlayerName;
    Property<std::string> PlayerId;
    Property<std::string> PlayerAvatar;
    Property<int> PlayerPoints;
    Property<std::vector<LeaderboardEntry>> Leaderboard;
};

inline Observable<bool> IsEitherOpen(const EventLeaderboardsDialogModel& leaderboards,
                                     const EventRewardsDialogModel& rewards) {
    return CombineLatest(leaderboards.Active, rewards.Active).Select(std::logical_or<bool>());
}

} // namespace qd
