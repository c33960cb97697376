#pragma once

#include "domain/config/leaderboards_config.h"
#include "domain/leaderboard/leaderboard_entry.h"
#include "foundation/presenters/ui_models.h"

namespace qd {

enum class LeaderboardFilter { Global, Friends, Group };

struct LeaderboardPageModel : PageModel {
    Property<std::vector<LeaderboardEntry>> LeaderboardEntries;
    Property<std::vector<LeaderboardRewardViewData>> LeaderboardRewards;
    Property<std::optional<DateTime>> NextReset;
    Property<LeaderboardFilter> Filter{LeaderboardFilter::Group};
    /// Whether the filter buttons are offered; without them the page stays on the group.
    Property<bool> FriendsLeaderboardEnabled;
    Property<bool> IsLoading;
    /// From 0, in the board that is shown.
    Property<int> PlayerPosition;
    Property<int> PlayerScore;
};

} // namespace qd
