/*
 * Keeps one row for the running week and a table of scores that is emptied when the next week
 * starts. Duels add to a player's scores, while rivals' scores are computed afresh from the clock
 * whenever a ranking is read. So reading a ranking also writes to the database.
 */
#include "local_backend/leaderboards/leaderboards.h"

#include <algorithm>

#include "local_backend/core/database.h"

namespace qd::server {
namespace {

constexpr UnixTime SecondsPerWeek = 7 * SecondsPerDay;

// Midnight UTC of the current week's Monday. Weekdays subtract to 0 to 6 days: a Monday gives
// itself, a Sunday the Monday six days before.
UnixTime LatestMonday() {
    using namespace std::chrono;
    const auto today = floor<days>(Time::UtcNow());
    return ToUnixTime(today - (weekday(today) - Monday));
}

} // namespace

Leaderboards::Leaderboards(Database& database) : _database(database) {
    // A week that is already stored goes on after a restart.
    if (_database.Row("SELECT 1 FROM week")) return;
    _database.Execute("INSERT INTO week VALUES (1, ?, ?)", LatestMonday(), LatestMonday() + SecondsPerWeek);
}

Week Leaderboards::CurrentWeek() {
    const Json row = _database.Row("SELECT * FROM week").value();
    return {row["number"], row["starts_at"], row["ends_at"]};
}

void Leaderboards::StartNextWeek() {
    // A week cut short is followed by one from now to the same Monday. After a longer pause the
    // skipped weeks are passed over, and the number still rises by one.
    const UnixTime startsAt = CurrentWeek().EndsAt > UnixNow() ? UnixNow() : LatestMonday();
    _database.Execute("UPDATE week SET number = number + 1, starts_at = ?, ends_at = ?", startsAt,
                      LatestMonday() + SecondsPerWeek);
    _database.Execute("DELETE FROM statistics");
}

void Leaderboards::RecordDuel(const std::string& player, int fansGain) {
    Accumulate(GamesStatistic, player, 1);
    if (fansGain > 0) Accumulate(FansStatistic, player, fansGain);
}

void Leaderboards::Accumulate(const char* statistic, const std::string& player, int amount) {
    _database.Execute(
        "INSERT INTO statistics VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET value = value + excluded.value", statistic,
        player, amount);
}

std::vector<Standing> Leaderboards::Ranking(const std::string& statistic) {
    LetRivalsCatchUp();
    std::vector<Standing> ranking;
    // Equal scores are ordered by the players' rows, the earlier one first.
    for (const Json& row : _database.Rows("SELECT player, value FROM statistics JOIN players ON id = player "
                                          "WHERE name = ? ORDER BY value DESC, players.rowid",
                                          statistic)) {
        ranking.push_back({row["player"], row["value"]});
    }
    return ranking;
}

/// A rival's score is a function of the time: their usual weekly fans, times their form in this week
/// (60 to 140 percent), times the part of the week that has passed, after a head start.
void Leaderboards::LetRivalsCatchUp() {
    constexpr UnixTime HeadStartPercent = 10;
    const Week week = CurrentWeek();
    // The clamp keeps progress between 10 and 100 percent, also when a week is closed late.
    const UnixTime passed = std::clamp(UnixNow(), week.StartsAt, week.EndsAt) - week.StartsAt;
    const UnixTime progressPercent = HeadStartPercent + (100 - HeadStartPercent) * passed / SecondsPerWeek;
    // Replaces the score, so repeated reads do not add up. With 1000 weekly fans, row 1, week 1
    // and 55 percent progress, the form is 60 + 90 % 81 = 69, and 1000 * 69 * 55 / 10000 = 379 is
    // cut to 375, plus 5 makes 380.
    _database.Execute("INSERT OR REPLACE INTO statistics SELECT ?, player, "
                      "5 + weekly_fans * (60 + (rowid * 37 + ? * 53) % 81) * ? / 10000 / 5 * 5 FROM rivals",
                      FansStatistic, week.Number, progressPercent);
}

} // namespace qd::server
