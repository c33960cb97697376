/*
 * Joins the page's model and the leaderboards' model in one controller. It holds both, the
 * navigation and the configuration by reference, so they must outlive it, and it subscribes to
 * nothing until Initialize is called.
 */
#pragma once

#include "dashboard_pages/leaderboards/leaderboard_page_model.h"

namespace qd {

struct DashboardNavigationModel;
struct LeaderboardsModel;

/// Shows the board that the filter names, and has the boards loaded again when they are stale.
class LeaderboardPageController : public Owner {
public:
    LeaderboardPageController(LeaderboardPageModel& model, DashboardNavigationModel& navigation,
                              const LeaderboardsConfig& config, LeaderboardsModel& leaderboards)
        : _model(model), _navigation(navigation), _config(config), _leaderboards(leaderboards) {}

    void Initialize();

private:
    // References into LeaderboardsModel rather than copies, so a Board reads the current values
    // and can be subscribed to.
    struct Board {
        const Property<std::vector<LeaderboardEntry>>& Entries;
        const Property<int>& PlayerRank;
        const Property<int>& PlayerScore;
    };

    Board BoardOf(LeaderboardFilter filter) const;
    void FollowPlace(LeaderboardFilter filter);
    void FetchLeaderboard();
    void LoadContent();
    void LoadPlayerPosition();
    void CheckFriendsVisibility(const std::vector<LeaderboardEntry>& friends);

    LeaderboardPageModel& _model;
    DashboardNavigationModel& _navigation;
    const LeaderboardsConfig& _config;
    LeaderboardsModel& _leaderboards;
    // Owns the mirror of the shown board and is replaced at each filter change.
    std::shared_ptr<Owner> _shownBoard = NewScope();
};

} // namespace qd
