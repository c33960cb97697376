#pragma once

#include "foundation/navigation/navigation_controller.h"

namespace qd {

enum class GameNavigationPath { Matchmaking, Match, MatchResults };
enum class GameNavigationTrigger { GameFound, GameFinished };

struct GameNavigationModel : NavigationModel<GameNavigationPath, GameNavigationTrigger> {};

/// Moves between the three pages of a match. They only follow the path, so no edge has work of its own.
class GameNavigationController : public NavigationController<GameNavigationPath, GameNavigationTrigger> {
public:
    explicit GameNavigationController(GameNavigationModel& model)
        : NavigationController("GameNavigationController", model, GameNavigationPath::Matchmaking) {
        using enum GameNavigationPath;
        using enum GameNavigationTrigger;
        AddEdge(Matchmaking, GameFound, Match, CompletedTask);
        AddEdge(Matchmaking, GameFinished, MatchResults, CompletedTask);
        AddEdge(Match, GameFinished, MatchResults, CompletedTask);
        // A game that is rejoined may end while the opponent is still being presented.
        Machine.Ignore(MatchResults, GameFound);
    }
};

} // namespace qd
