#pragma once

#include "domain/grid/hexagon_grid_model.h"
#include "match/session/duel_session_model.h"

namespace qd {

/// Mirrors a duel of any kind into the grid, and settles the contest of the two cells.
class DuelHexagonGridController : public Owner {
public:
    DuelHexagonGridController(HexagonGridModel& grid, DuelSessionModel& session) : _grid(grid), _session(session) {}

    void Initialize();

private:
    void OnRoundStateChanged(RoundState state);
    void ShowZone(const PlayerDuelModel& side);
    void ResolveContest();
    int AccuracyAt(GridPosition position) const;

    HexagonGridModel& _grid;
    DuelSessionModel& _session;
    Owner _pendingContest;
};

} // namespace qd
