/*
 * Locates a card by asking the teams in list order, and passes on the player's league.
 */
#include "domain/teams/teams_model.h"

#include "domain/player/player_model.h"

namespace qd {

std::optional<TeamPositionAssignment> TeamPositionAssignmentComputer::ComputeFor(int cardId) const {
    // Entries are dereferenced unchecked, so the list must hold no null.
    for (const TeamPtr& team : _teams.AllTeams.Value())
        if (const auto position = team->PositionFor(cardId))
            return TeamPositionAssignment{team->TeamKey, *position, cardId};
    return std::nullopt;
}

League TeamPositionAssignmentComputer::CurrentPlayerLeague() const {
    return _player.League.Value();
}

} // namespace qd
