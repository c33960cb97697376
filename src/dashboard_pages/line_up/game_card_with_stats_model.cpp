/*
 * Builds the displayable line-up of a team: each card id becomes a tile with its stats, stored in
 * the slot for its position.
 */
#include "dashboard_pages/line_up/game_card_with_stats_model.h"

#include "domain/cards/card_stats_creator_service.h"
#include "domain/cards/game_card_getter_service.h"

namespace qd {

std::optional<GameCardWithStatsModel>& TeamGameCardWithStatsModel::At(TeamPosition position) {
    using enum TeamPosition;
    if (position == Keeper) return this->Keeper;
    if (position == FirstStriker) return this->FirstStriker;
    // Whatever is not one of the three positions tested above lands on the third striker.
    return position == SecondStriker ? this->SecondStriker : this->ThirdStriker;
}

const std::optional<GameCardWithStatsModel>& TeamGameCardWithStatsModel::At(TeamPosition position) const {
    // Both overloads share one lookup. The cast is harmless because that lookup writes nothing,
    // and the result is const again.
    return const_cast<TeamGameCardWithStatsModel&>(*this).At(position);
}

TeamGameCardWithStatsModel CreateTeamMembers(const TeamPtr& team, const GameCardGetterService& cards,
                                             const CardStatsCreatorService& stats, LevelZeroMember levelZero) {
    TeamGameCardWithStatsModel members;
    if (!team) return members;
    members.TeamKey = team->TeamKey;
    for (const int cardId : team->AllPlayers()) {
        const GameCardPtr card = cards.GetGameCard(cardId);
        if (!card) continue;
        const auto tile = GameCardModelCreator::CreateFromGameCard(*card, card->LastName(), false, true, true);
        // The level is raised before the stats are fetched, so tile and stats agree: 0 becomes 1,
        // while 5 stays 5.
        if (levelZero == LevelZeroMember::AtLevelOne) tile->Level = std::max(1, tile->Level);
        members.At(*team->PositionFor(cardId)) =
            GameCardWithStatsModel{tile, stats.GetAbsoluteStatsForLevel(cardId, tile->Level)};
    }
    return members;
}

} // namespace qd
