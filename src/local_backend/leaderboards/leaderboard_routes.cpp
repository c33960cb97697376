/*
 * Answers requests for rankings, friends and weekly groups with JSON. The boards for everyone, for
 * the player's surroundings and for friends share one path: RankingAskedFor gets the whole
 * ranking, the handler picks or filters rows, and Board turns them into entries with profiles.
 * Positions count from 0 on those boards but from 1 on a group's board, which also has key names
 * of its own.
 */
#include <algorithm>

#include "local_backend/routes.h"
#include "local_backend/services.h"

namespace qd::server {
namespace {

constexpr int MaxResults = 100;

/// Adds the name and the avatar that the player has to a record.
Json WithProfile(Services& services, const std::string& player, Json record, const char* nameField) {
    // A name or avatar that is not set leaves its key out of the record.
    const Profile profile = services.Profiles.Of(player);
    if (profile.DisplayName) record[nameField] = *profile.DisplayName;
    if (profile.AvatarUrl) record["AvatarUrl"] = *profile.AvatarUrl;
    return record;
}

/// Up to `count` rows of a ranking, from the position `first` on.
Json Board(Services& services, const std::vector<Standing>& ranking, int first, int count) {
    Json entries = Json::array();
    // The end is cut to the size of the ranking, so a board may have fewer rows than asked for, or
    // none. Profiles are looked up only for the rows that are shown.
    for (int position = first; position < std::min<int>(first + count, std::ssize(ranking)); ++position) {
        const auto& [player, value] = ranking[position];
        entries.push_back(WithProfile(
            services, player, {{"PlayFabId", player}, {"Position", position}, {"StatValue", value}}, "DisplayName"));
    }
    return {{"Leaderboard", entries},
            {"NextReset", FormatIsoDateTime(FromUnixTime(services.Leaderboards.CurrentWeek().EndsAt))}};
}

std::vector<Standing> RankingAskedFor(Services& services, const Call& call) {
    return services.Leaderboards.Ranking(call.Body.Text("StatisticName"));
}

Json GetLeaderboard(Services& services, const Call& call) {
    return Board(services, RankingAskedFor(services, call), 0, call.Body.Int("MaxResultsCount", 1, MaxResults));
}

Json GetLeaderboardAroundPlayer(Services& services, const Call& call) {
    const int count = call.Body.Int("MaxResultsCount", 1, MaxResults);
    const auto ranking = RankingAskedFor(services, call);
    const auto own = std::ranges::find(ranking, call.Player, &Standing::Player);
    // Without a score the player is not in the ranking: the board is empty, but still tells when
    // the next reset is.
    if (own == ranking.end()) return Board(services, {}, 0, 0);
    // The window starts count / 2 rows above the player, though not before the top. With a count
    // of 10, a player at index 7 gets rows 2 to 11, and one at index 2 gets rows 0 to 9. It does
    // not shift at the bottom: the last of 50 gets rows 44 to 49.
    return Board(services, ranking, std::max(0, static_cast<int>(own - ranking.begin()) - count / 2), count);
}

Json GetFriendLeaderboard(Services& services, const Call& call) {
    auto circle = services.Accounts.FriendsOf(call.Player);
    circle.push_back(call.Player);
    auto ranking = RankingAskedFor(services, call);
    // The order is kept and Board numbers what is left, so a position here is the place within the
    // circle, not in the whole ranking.
    std::erase_if(ranking, [&](const Standing& standing) { return std::ranges::count(circle, standing.Player) == 0; });
    return Board(services, ranking, 0, MaxResults);
}

Json GetFriendsList(Services& services, const Call& call) {
    Json friends = Json::array();
    for (const std::string& player : services.Accounts.FriendsOf(call.Player)) {
        friends.push_back(WithProfile(services, player, {{"FriendPlayFabId", player}}, "TitleDisplayName"));
    }
    return {{"Friends", friends}};
}

Json ListMemberships(Services& services, const Call& call) {
    Json groups = Json::array();
    // A list with one group at most, and an empty one for a player without a group.
    if (const auto group = services.WeeklyGroups.GroupOf(call.Player)) groups.push_back(*group);
    return {{"Groups", groups}};
}

/// A group that has ended has an empty board: a running client still holds its id.
Json GetGroupLeaderboard(Services& services, const Call& call) {
    Json entries = Json::array();
    for (const auto& [player, value] : services.WeeklyGroups.Ranking(call.Wildcards[0])) {
        const Profile profile = services.Profiles.Of(player);
        // The size is read before the row is added, so the first row has position 1.
        entries.push_back({{"playFabId", player},
                           {"displayName", profile.DisplayName.value_or("")},
                           {"avatarUrl", ToJson(profile.AvatarUrl)},
                           {"value", value},
                           {"position", entries.size() + 1}});
    }
    return entries;
}

Json JoinWeeklyGroup(Services& services, const Call& call) {
    services.WeeklyGroups.Join(call.Player);
    return {};
}

// Ends the week whatever its end time is, unlike EndWeekIfDue.
Json EndWeek(Services& services, const Call&) {
    services.WeeklyGroups.EndWeek();
    return {};
}

} // namespace

void AddLeaderboardRoutes(Router& router, Services& services) {
    router.Hosted("GetLeaderboard", With(services, GetLeaderboard));
    router.Hosted("GetLeaderboardAroundPlayer", With(services, GetLeaderboardAroundPlayer));
    router.Hosted("GetFriendLeaderboard", With(services, GetFriendLeaderboard));
    router.Hosted("GetFriendsList", With(services, GetFriendsList));
    router.Hosted("ListMemberships", With(services, ListMemberships));
    router.Add(Method::Get, "/v1/groups/*/leaderboard", Credential::AccessToken, With(services, GetGroupLeaderboard));
    router.Rest("/v1/groups/join-weekly", With(services, JoinWeeklyGroup));
    // Not offered in production, where one call would pay out and dissolve the groups early.
    if (!services.IsProduction) router.Rest("/test/refresh-weekly-groups", With(services, EndWeek));
}

} // namespace qd::server
