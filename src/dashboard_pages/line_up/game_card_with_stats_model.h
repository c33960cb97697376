#pragma once

#include <map>

#include "domain/cards/card_stats.h"
#include "domain/cards/game_card_model.h"
#include "domain/teams/team.h"

namespace qd {

class CardStatsCreatorService;
class GameCardGetterService;

struct GameCardWithStatsModel {
    GameCardModelPtr GameCardModel;
    qd::CardStatsModel CardStatsModel;
};

/// The members of a line-up; an empty position has no entry.
using TeamGameCardWithStatsModel = std::map<TeamPosition, GameCardWithStatsModel>;

/// A member that is still at level 0 is shown at level 1. No team has no members.
TeamGameCardWithStatsModel CreateTeamMembers(const TeamPtr& team, const GameCardGetterService& cards,
                                             const CardStatsCreatorService& stats);

} // namespace qd
