#pragma once

#include "match/ghosts/ghost_players.h"

namespace qd {

struct MatchStartModel;

/// The cards of a test player, for trying matches out in the builds that have the debug panel.
struct TestGameArgs {
    PlayerGhostData TestPlayerData;
};

/// Gives the next match the test player's cards.
class TestMatchInitializer {
public:
    TestMatchInitializer(MatchStartModel& matchStart, const TestGameArgs& args)
        : _matchStart(matchStart), _args(args) {}

    /// Writes into the match-start arguments that are there; without any there is nothing to write into.
    void Initialize();

private:
    MatchStartModel& _matchStart;
    const TestGameArgs& _args;
};

} // namespace qd
