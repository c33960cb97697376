#pragma once

#include <string>
#include <vector>

#include "local_backend/core/unix_time.h"

namespace qd::server {

class Database;

struct Standing {
    std::string Player;
    int Value = 0;
};

struct Week {
    int Number = 0;
    UnixTime StartsAt = 0;
    UnixTime EndsAt = 0;
};

/// The statistics of the running week. Weeks end on Monday at midnight, UTC.
class Leaderboards {
public:
    static constexpr auto FansStatistic = "fans_weekly";
    static constexpr auto GamesStatistic = "gamesPlayed_weekly";

    explicit Leaderboards(Database& database);

    Week CurrentWeek();
    /// Clears the statistics. A week that was cut short is followed by the rest of it.
    void StartNextWeek();

    /// Fans that were lost do not count against the week's score.
    void RecordDuel(const std::string& player, int fansGain);
    /// Everyone with a score, the best first.
    std::vector<Standing> Ranking(const std::string& statistic);

private:
    void Accumulate(const char* statistic, const std::string& player, int amount);
    void LetRivalsCatchUp();

    Database& _database;
};

} // namespace qd::server
