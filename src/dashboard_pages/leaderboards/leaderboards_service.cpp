/*
 * Loads the global, group and friends boards from the backend into LeaderboardsModel, which the
 * page watches. One request starts three loads that finish independently; only the global one
 * stamps LastDataSync and raises LeaderboardRefreshed. A change of memberships loads the group's
 * board, a rise in fans looks for a group, and a change of player empties what was loaded for the
 * previous one.
 */
#include "dashboard_pages/leaderboards/leaderboards_service.h"

#include "domain/backend/backend_clients.h"
#include "domain/config/leaderboards_config.h"
#include "domain/leaderboard/leaderboards_model.h"
#include "domain/player/player_model.h"
#include "foundation/logging/logger.h"
#include "foundation/text/formatting.h"
#include "platform/engine/translations.h"
#include "platform/services/hosted/hosted_backend.h"
#include "services/player/player_service.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("LeaderboardsService");
constexpr int GlobalTopSize = 100;
constexpr int Unplaced = -1;

LeaderboardEntry EntryOf(const PlayerLeaderboardEntry& row) {
    return {row.PlayFabId, row.Position, PlayerNameUtils::GetDisplayName(row.PlayFabId, row.DisplayName), row.AvatarUrl,
            row.StatValue};
}

LeaderboardEntry EntryOf(const FriendInfo& info) {
    return {info.FriendPlayFabId, Unplaced,
            PlayerNameUtils::GetDisplayName(info.FriendPlayFabId, info.TitleDisplayName), info.AvatarUrl};
}

template <class Record>
std::vector<LeaderboardEntry> EntriesOf(const std::vector<Record>& records) {
    std::vector<LeaderboardEntry> entries;
    for (const Record& record : records) entries.push_back(EntryOf(record));
    return entries;
}

// The pointer leads into the vector, so it holds only until the vector grows or goes away.
LeaderboardEntry* Find(std::vector<LeaderboardEntry>& entries, const std::string& playerId) {
    const auto found = std::ranges::find(entries, playerId, &LeaderboardEntry::Id);
    return found == entries.end() ? nullptr : &*found;
}

} // namespace

void LeaderboardsService::Initialize() {
    _player.PlayerId.Subscribe(*this, &LeaderboardsService::ForgetAnotherPlayersBoards);

    _model.RequestWeeklyLeaderboard.Subscribe(*this, [this] {
        LoadGroupLeaderboard();
        LoadLeaderboard();
        LoadFriendsList();
    });
    _model.IsPlayerInGroupWeeklyLeaderboard.WhereTrue().Subscribe(*this, &LeaderboardsService::LookForGroup);
    _player.Fans.Subscribe(*this, [this](int fans) {
        // The new count is stored whether or not it rose. From 10 to 12 looks for the group; a
        // fall to 8 does not, but a later 9 does again.
        if (fans > std::exchange(_lastFans, fans)) LookForGroup();
    });
    _player.Memberships.Subscribe(*this, &LeaderboardsService::LoadGroupLeaderboard);
    // The boards name guests in the language of their load: in a new one they are loaded again.
    Translations::Language().Skip(1).Subscribe(*this, [this] {
        if (_model.LastDataSync != DateTime{}) _model.RequestWeeklyLeaderboard.Execute();
    });
}

void LeaderboardsService::LookForGroup() {
    if (_model.WeeklyGroupId.Value().empty()) _players.GetPlayerGroups();
}

Task<> LeaderboardsService::LoadGroupLeaderboard() {
    // Also reached when ForgetAnotherPlayersBoards empties the memberships, which then ends here
    // without a request.
    if (_player.Memberships.Value().empty()) co_return;
    const std::string groupId = _player.Memberships.Value().front();
    // Set before the request, so LookForGroup already stops asking while the board is on its way.
    _model.WeeklyGroupId.Set(groupId);

    auto entries = co_await _client.GetGroupLeaderboard(groupId);
    if (!entries) co_return Log.Error("Failed to get leaderboard: {} {}", groupId, entries.error());

    for (LeaderboardEntry& entry : *entries) {
        // The group's backend counts places from 1 and the model from 0, so 1 becomes 0. The
        // player's rank below is taken after this step.
        --entry.Position;
        // The backend leaves a guest unnamed, as the other boards do, and the guest is named in the player's language.
        entry.Name = PlayerNameUtils::GetDisplayName(entry.Id, entry.Name);
        if (entry.Id != _player.PlayerId.Value()) continue;
        _model.PlayerGroupWeeklyRank.Set(entry.Position);
        _model.PlayerGroupWeeklyScore.Set(entry.MetricValue);
        _model.IsPlayerInGroupWeeklyLeaderboard.Set(true);
    }
    _model.GroupWeeklyLeaderboard.Set(*entries);
}

Task<> LeaderboardsService::LoadLeaderboard() {
    const auto answer = co_await _backend.GetLeaderboard(_config.StatisticName, GlobalTopSize);
    if (!answer) co_return Log.Error("Error while getting leaderboard {}", answer.error().ErrorMessage);

    // An empty answer leaves the board and the place as they were, but still counts as a sync.
    if (auto entries = EntriesOf(answer->Leaderboard); !entries.empty()) {
        const LeaderboardEntry* const own = Find(entries, _player.PlayerId.Value());
        if (own) {
            _model.IsPlayerInGlobalWeeklyLeaderboard.Set(true);
            SetGlobalPlace(own->Position, own->MetricValue);
        } else {
            // Outside the first 100 the player's place takes a request of its own. It is not
            // awaited, so the refresh below can come first and the place reach the page later as a
            // change.
            LoadPlayerLeaderboard();
        }
        _model.GlobalWeeklyLeaderboard.Set(entries);
    }
    _model.NextReset.Set(answer->NextReset);
    _model.LastDataSync = Time::UtcNow();
    _model.LeaderboardRefreshed.Execute();
}

Task<> LeaderboardsService::LoadPlayerLeaderboard() {
    // One row is asked for, the player's own. No row gives rank 0 and score 0, which the page
    // shows as unplaced.
    const auto answer = co_await _backend.GetLeaderboardAroundPlayer(_config.StatisticName, 1);
    if (!answer) Log.Error("Error while getting player leaderboard leaderboard {}", answer.error().ErrorMessage);
    else if (answer->Leaderboard.empty()) SetGlobalPlace(0, 0);
    else SetGlobalPlace(answer->Leaderboard.front().Position, answer->Leaderboard.front().StatValue);
}

Task<> LeaderboardsService::LoadFriendsList() {
    const auto friends = co_await _backend.GetFriendsList();
    if (!friends) co_return Log.Error("Error while getting friends list: {}", friends.error().ErrorMessage);
    if (friends->empty()) co_return;

    auto entries = EntriesOf(*friends);
    // The ranking drops rows that match nobody in this list, so the player has to be in it.
    entries.push_back({_player.PlayerId.Value(), Unplaced,
                       PlayerNameUtils::GetDisplayName(_player.PlayerId.Value(), _player.DisplayName.Value()),
                       _player.AvatarUrl.Value()});
    LoadFriendsLeaderboard(std::move(entries));
}

Task<> LeaderboardsService::LoadFriendsLeaderboard(std::vector<LeaderboardEntry> friends) {
    const auto answer = co_await _backend.GetFriendLeaderboard(_config.StatisticName);
    if (!answer) co_return Log.Error(answer.error().Report());

    std::vector<LeaderboardEntry> ranking;
    for (const PlayerLeaderboardEntry& row : answer->Leaderboard) {
        LeaderboardEntry* const entry = Find(friends, row.PlayFabId);
        if (!entry) continue;
        entry->Position = row.Position;
        entry->MetricValue = row.StatValue;
        ranking.push_back(*entry);
        // Only the rank is set here: this board ranks the same statistic as the global one, so
        // SetGlobalPlace supplies the score.
        if (entry->Id == _player.PlayerId.Value()) _model.PlayerFriendsRank.Set(row.Position);
    }
    // Only placed entries are sorted and the others appended afterwards, as -1 would put them
    // first. Places 2 and 0 and one unplaced friend come out as 0, 2, -1.
    std::ranges::sort(ranking, {}, &LeaderboardEntry::Position);
    for (const LeaderboardEntry& entry : friends)
        if (entry.Position == Unplaced) ranking.push_back(entry);
    _model.FriendsWeeklyLeaderboard.Set(ranking);
}

void LeaderboardsService::SetGlobalPlace(int rank, int score) {
    _model.PlayerGlobalWeeklyRank.Set(rank);
    _model.PlayerGlobalWeeklyScore.Set(score);
    _model.PlayerFriendsScore.Set(score);
}

void LeaderboardsService::ForgetGroup() {
    _model.WeeklyGroupId.Set({});
    _model.IsPlayerInGroupWeeklyLeaderboard.Set(false);
    _model.PlayerGroupWeeklyRank.Set(0);
    _model.PlayerGroupWeeklyScore.Set(0);
    _model.GroupWeeklyLeaderboard.Set({});
}

void LeaderboardsService::ForgetAnotherPlayersBoards(const std::string& playerId) {
    // The id is stored in every case. The first player after an empty id, or the same one again,
    // keeps the boards.
    const std::string previous = std::exchange(_model.LoadedFor, playerId);
    if (previous.empty() || previous == playerId) return;
    // After a change of account, the boards and memberships on hand are another player's, who would be shown. The new
    // player's fans look for their group.
    _player.Memberships.Set({});
    ForgetGroup();
    SetGlobalPlace(0, 0);
    _model.PlayerFriendsRank.Set(0);
    _model.FriendsWeeklyLeaderboard.Set({});
    // Back to the value for never loaded, so the page finds the boards stale and a change of
    // language requests nothing.
    _model.LastDataSync = {};
}

} // namespace qd
