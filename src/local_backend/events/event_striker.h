#pragma once

#include "domain/match/event_state_models.h"

namespace qd {
class Random;
} // namespace qd

namespace qd::server {

/// One of those who shoot in a live event: a player, or a member of the simulated crowd.
struct EventStriker {
    /// These three are empty in the crowd.
    std::string Player;
    std::string Name;
    std::string AvatarUrl;
    std::vector<StrikerCardAttributes> Cards;

    int Points = 0;
    int Combo = 1;
    int Hype = 0;
    int HypeCount = 0;
    /// From 1; 0 until the first round has been shot.
    int Position = 0;
    /// Nobody scores twice in the same cell.
    std::vector<int> LockedCells;
    /// By round, for the rounds in which the striker shot.
    std::map<int, bool> Scored;

    std::optional<int> Cell;
    std::optional<ShotResultType> Result;

    static EventStriker OfTheCrowd(Random& random);

    bool IsPlayer() const { return !Player.empty(); }
    /// Shoots at `Cell` and counts the outcome. Without a cell there is no shot, and the combo is lost.
    void Shoot(int round, const HostPlayerModel& host, Random& random);
};

} // namespace qd::server
