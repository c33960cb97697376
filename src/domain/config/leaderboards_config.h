#pragma once

#include "platform/runtime/json.h"

namespace qd {

/// The picture of the prize for one place in a weekly group.
struct LeaderboardRewardViewData {
    int Position = 0;
    std::string ImageAddress;

    void MapJson(JsonMap& map) {
        map("position", Position);
        map("imageAddress", ImageAddress);
    }
};

/// `position` counts from 1.
inline std::optional<LeaderboardRewardViewData>
FindLeaderboardReward(const std::vector<LeaderboardRewardViewData>& rewards, int position) {
    const auto found = std::ranges::find(rewards, position, &LeaderboardRewardViewData::Position);
    return found == rewards.end() ? std::nullopt : std::optional(*found);
}

struct LeaderboardsConfig {
    bool FriendsLeaderboardEnabled = false;
    bool HideFriendsLeaderboardIfEmpty = false;
    /// The hosted backend's statistic that is ranked.
    std::string StatisticName;
    std::vector<LeaderboardRewardViewData> GroupRewards;

    void MapJson(JsonMap& map) {
        map("friendsLeaderboardEnabled", FriendsLeaderboardEnabled);
        map("hideFriendsLeaderboardIfEmpty", HideFriendsLeaderboardIfEmpty);
        map("statisticName", StatisticName);
        map("groupRewards", GroupRewards);
    }
};

} // namespace qd
