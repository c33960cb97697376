/*
 * Keeps the page's model in step with the one board that the filter names. Initialize wires the
 * subscriptions and then fetches: boards on hand are shown if fresh, else a load is requested and
 * LeaderboardRefreshed ends the wait. Entries follow the shown board through a mirror, the
 * player's place through a debounced subscription to each board.
 */
#include "dashboard_pages/leaderboards/leaderboard_page_controller.h"

#include "dashboard/navigation/dashboard_navigation_model.h"
#include "domain/leaderboard/leaderboards_model.h"

namespace qd {
namespace {
constexpr auto FreshFor = 5min;
constexpr auto PlayerPositionDebounce = 250ms;
} // namespace

void LeaderboardPageController::Initialize() {
    using enum LeaderboardFilter;
    _model.Active.Set(true);
    _model.IsLoading.Set(true);
    _model.CloseCommand.Subscribe(*this,
                                  [this] { _navigation.Navigate.Execute(DashboardNavigationTrigger::ReturnToHome); });
    _leaderboards.LeaderboardRefreshed.Subscribe(*this, [this] {
        _model.IsLoading.Set(false);
        LoadContent();
        // Else a filter chosen during the load pins the other board's place until one of the figures changes.
        LoadPlayerPosition();
    });
    // The shown board's entries, at once on every change of filter, also while a load is awaited: else a filter chosen
    // during a load shows the other board's entries under its button.
    _model.Filter.Subscribe(*this, [this](LeaderboardFilter filter) {
        // Releasing the old scope ends the previous board's mirror; otherwise two boards would
        // write to the same entries.
        std::exchange(_shownBoard, NewScope())->Release();
        BoardOf(filter).Entries.Mirror(*_shownBoard, _model.LeaderboardEntries);
    });
    for (const LeaderboardFilter filter : {Friends, Global, Group}) FollowPlace(filter);
    _leaderboards.NextReset.Mirror(*this, _model.NextReset);
    _leaderboards.FriendsWeeklyLeaderboard.Subscribe(*this, &LeaderboardPageController::CheckFriendsVisibility);
    // Skip(1) passes over the filter's starting value, which FetchLeaderboard handles at the end.
    _model.Filter.Skip(1).Subscribe(*this, [this] {
        // The refresh handler loads both for whichever filter is set when the load ends.
        if (_model.IsLoading.Value()) return;
        LoadContent();
        LoadPlayerPosition();
    });
    // Stays last, because the request it may send is answered through the subscriptions above.
    FetchLeaderboard();
}

LeaderboardPageController::Board LeaderboardPageController::BoardOf(LeaderboardFilter filter) const {
    const LeaderboardsModel& all = _leaderboards;
    if (filter == LeaderboardFilter::Global)
        return {all.GlobalWeeklyLeaderboard, all.PlayerGlobalWeeklyRank, all.PlayerGlobalWeeklyScore};
    if (filter == LeaderboardFilter::Friends)
        return {all.FriendsWeeklyLeaderboard, all.PlayerFriendsRank, all.PlayerFriendsScore};
    return {all.GroupWeeklyLeaderboard, all.PlayerGroupWeeklyRank, all.PlayerGroupWeeklyScore};
}

void LeaderboardPageController::FollowPlace(LeaderboardFilter filter) {
    const Board board = BoardOf(filter);
    // Rank and score are set one after the other, so waiting for 250 ms of quiet turns both into
    // one update.
    board.PlayerRank.Merge(board.PlayerScore)
        .Debounce(PlayerPositionDebounce)
        .Subscribe(*this, &LeaderboardPageController::LoadPlayerPosition);
}

void LeaderboardPageController::FetchLeaderboard() {
    // Data synced four minutes ago is shown as it is, six minutes ago is requested anew; exactly
    // five still counts as fresh.
    if (Time::UtcNow() - _leaderboards.LastDataSync > FreshFor) {
        _model.IsLoading.Set(true);
        return _leaderboards.RequestWeeklyLeaderboard.Execute();
    }
    LoadContent();
    _model.IsLoading.Set(false);
}

void LeaderboardPageController::LoadContent() {
    const LeaderboardFilter filter = _model.Filter.Value();
    _model.LeaderboardRewards.Set(filter == LeaderboardFilter::Group ? _config.GroupRewards
                                                                     : std::vector<LeaderboardRewardViewData>());
    _model.LeaderboardEntries.Set(BoardOf(filter).Entries.Value());
}

void LeaderboardPageController::LoadPlayerPosition() {
    const Board board = BoardOf(_model.Filter.Value());
    _model.PlayerPosition.Set(board.PlayerRank.Value());
    _model.PlayerScore.Set(board.PlayerScore.Value());
}

void LeaderboardPageController::CheckFriendsVisibility(const std::vector<LeaderboardEntry>& friends) {
    // A loaded list also holds the player.
    const bool isHidden = _config.HideFriendsLeaderboardIfEmpty && friends.size() <= 1;
    // With hiding on, a list of one is the player alone and is hidden, while two means a friend to
    // show.
    _model.FriendsLeaderboardEnabled.Set(_config.FriendsLeaderboardEnabled && !isHidden);
}

} // namespace qd
