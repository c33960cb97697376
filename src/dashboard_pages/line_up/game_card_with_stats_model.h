#pragma once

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

/// The members of a line-up; an empty position has none.
struct TeamGameCardWithStatsModel {
    std::string TeamKey;
    std::optional<GameCardWithStatsModel> FirstStriker;
    std::optional<GameCardWithStatsModel> SecondStriker;
    std::optional<GameCardWithStatsModel> ThirdStriker;
    std::optional<GameCardWithStatsModel> Keeper;

    std::optional<GameCardWithStatsModel>& At(TeamPosition position);
    const std::optional<GameCardWithStatsModel>& At(TeamPosition position) const;
};

/// How a member still at level 0 is shown: as it is, or at level 1 with that level's stats.
enum class LevelZeroMember { AsItIs, AtLevelOne };

/// No team has no members.
TeamGameCardWithStatsModel CreateTeamMembers(const TeamPtr& team, const GameCardGetterService& cards,
                                             const CardStatsCreatorService& stats, LevelZeroMember levelZero);

} // namespace qd
