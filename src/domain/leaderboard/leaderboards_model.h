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

    DateTime LastDataSync;
    Property<std::optional<DateTime>> NextReset;
    Command<> RequestWeeklyLeaderboard;
    Command<> LeaderboardRefreshed;
};

} // namespace qd
