/*
 * Puts players into groups filled up with rivals, ranks each group by the weekly fans, and pays
 * the players when the week ends. A group exists only as its rows of members, so deleting these
 * dissolves it. Scores stay with Leaderboards, which is why a week must be paid before the next
 * one starts.
 */
#include "local_backend/leaderboards/weekly_groups.h"

#include <algorithm>

#include "local_backend/core/secrets.h"
#include "local_backend/services.h"

namespace qd::server {
namespace {

constexpr int GroupSize = 20;
// Leaves 6 of the 20 places to players, as long as there are enough rivals to draw.
constexpr int RivalsInGroup = 14;
// The global board's stars stay out of the groups, so that a keen player can win theirs.
constexpr int MostWeeklyFansInGroup = 1200;

} // namespace

std::optional<std::string> WeeklyGroups::GroupOf(const std::string& player) {
    return _services.Database.Scalar<std::string>("SELECT group_id FROM group_members WHERE player = ?", player);
}

void WeeklyGroups::Join(const std::string& player) {
    if (GroupOf(player)) return;
    const auto open = _services.Database.Scalar<std::string>(
        "SELECT group_id FROM group_members GROUP BY group_id HAVING count(*) < ?", GroupSize);
    // CreateGroup adds its rivals before this insert, so the player who opens a group comes in
    // after them.
    _services.Database.Execute("INSERT INTO group_members VALUES (?, ?)", open ? *open : CreateGroup(), player);
}

std::string WeeklyGroups::CreateGroup() {
    const std::string groupId = fmt::format("week{}-{}", _services.Leaderboards.CurrentWeek().Number, RandomHex(6));
    // The fixed order makes the draw depend on the random generator alone, not on how the database
    // returns its rows.
    auto rivals = _services.Database.Rows("SELECT player FROM rivals WHERE weekly_fans <= ? ORDER BY rowid",
                                          MostWeeklyFansInGroup);
    _services.Random.Shuffle(rivals);
    for (const Json& rival : rivals | std::views::take(RivalsInGroup)) {
        _services.Database.Execute("INSERT INTO group_members VALUES (?, ?)", groupId, rival["player"]);
    }
    return groupId;
}

std::vector<Standing> WeeklyGroups::Ranking(const std::string& groupId) {
    std::set<std::string> unranked;
    for (const Json& row : _services.Database.Rows("SELECT player FROM group_members WHERE group_id = ?", groupId)) {
        unranked.insert(row["player"]);
    }

    std::vector<Standing> ranking;
    for (const Standing& standing : _services.Leaderboards.Ranking(Leaderboards::FansStatistic)) {
        // Walks the whole ranking in order and takes members off the set, which leaves those
        // without a score.
        if (unranked.erase(standing.Player) > 0) ranking.push_back(standing);
    }
    for (const std::string& player : unranked) ranking.push_back({player, 0});
    return ranking;
}

void WeeklyGroups::EndWeekIfDue() {
    if (UnixNow() < _services.Leaderboards.CurrentWeek().EndsAt) return;
    // One transaction, so that a failure halfway cannot leave some tickets granted and the week
    // still due.
    _services.Database.Transaction([this] { EndWeek(); });
}

void WeeklyGroups::EndWeek() {
    // Ranking needs both the members and the scores, so both are cleared only after the rewards.
    for (const Json& group : _services.Database.Rows("SELECT DISTINCT group_id FROM group_members")) {
        for (int position = 1; const Standing& standing : Ranking(group["group_id"])) Reward(standing, position++);
    }
    _services.Database.Execute("DELETE FROM group_members");
    _services.Leaderboards.StartNextWeek();
}

void WeeklyGroups::Reward(const Standing& standing, int position) {
    // Rivals get nothing but keep their places: a player behind three of them is fourth.
    if (_services.Database.Row("SELECT 1 FROM rivals WHERE player = ?", standing.Player)) return;
    const auto& rewards = _services.Catalog.Rewards().WeeklyGroup;
    // Finds the first reward that reaches the position, so the list must ascend. With limits of 1,
    // 3 and 10, position 2 gets the second reward and position 11 none.
    const auto reward = std::ranges::lower_bound(rewards, position, {}, &PlacingReward::UpToPosition);
    if (reward == rewards.end()) return;

    const int tier = _services.Campaign.TierOf(standing.Player).Tier;
    Goods prize{.Currencies = reward->Prize.Currencies};
    for (const auto& [itemId, count] : reward->Prize.Items)
        prize.Items[_services.Catalog.ForTier(itemId, tier)] = count;
    _services.Tickets.GrantWeeklyTicket(standing.Player, position, standing.Value, prize);
}

} // namespace qd::server
