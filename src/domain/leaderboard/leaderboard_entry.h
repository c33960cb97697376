#pragma once

#include "platform/runtime/json.h"

namespace qd {

/// One row of a leaderboard. Its JSON is the form of a weekly group's rows.
struct LeaderboardEntry {
    std::string Id;
    /// From 0; negative for a player without a place.
    int Position = 0;
    std::string Name;
    std::string AvatarImgUrl;
    int MetricValue = 0;

    void MapJson(JsonMap& map) {
        map("playFabId", Id);
        map("displayName", Name);
        map("avatarUrl", AvatarImgUrl);
        map("value", MetricValue);
        map("position", Position);
    }
};

} // namespace qd
