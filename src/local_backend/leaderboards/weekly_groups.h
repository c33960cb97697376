#pragma once

#include <optional>

#include "local_backend/leaderboards/leaderboards.h"

namespace qd::server {

struct Services;

/// Small leagues of a few players and many rivals, ranked by the week's fans and paid at its end.
class WeeklyGroups {
public:
    explicit WeeklyGroups(Services& services) : _services(services) {}

    std::optional<std::string> GroupOf(const std::string& player);
    /// Changes nothing for a player who is in a group.
    void Join(const std::string& player);
    /// All members, the best first. Empty for an unknown group.
    std::vector<Standing> Ranking(const std::string& groupId);

    /// Ends the week if its time has come, also when that was while the backend was not running.
    void EndWeekIfDue();
    /// Grants the tickets, dissolves the groups and starts the next week.
    void EndWeek();

private:
    std::string CreateGroup();
    void Reward(const Standing& standing, int position);

    Services& _services;
};

} // namespace qd::server
