#pragma once

#include "domain/leaderboard/leaderboard_entry.h"
#include "platform/runtime/property.h"

namespace qd {

struct LeaderboardsModel {
    Property<std::string> WeeklyGroupId;
    Property<std::vector<LeaderboardEntry>> GroupWeeklyLeaderboard;
    Property<bool> IsPlayerInGroupWeeklyLeaderboard;
    Property<int> PlayerGroupWeeklyRank;
    Property<int> PlayerGroupWeeklyScore;

    Property<std::vector<LeaderboardEntry>> GlobalWeeklyLeaderboard;
    Property<bool> IsPlayerInGlobalWeeklyLeaderboard;
    Property<int> PlayerGlobalWeeklyRank;
    Property<int> PlayerGlobalWeeklyScore;

    Property<std::vector<LeaderboardEntry>> FriendsWeeklyLeaderboard;
    Property<int> PlayerFriendsRank;
    Property<int> PlayerFriendsScore;

    /// The id of the player whose places and friends these are.
    std::string LoadedFor;
    DateTime LastDataSync;
    Property<std::optional<DateTime>> NextReset;
    Command<> RequestWeeklyLeaderboard;
    /// The load of the global board has ended, well or not.
    Command<> LeaderboardRefreshed;
};

} // namespace qd
