#include "dashboard_pages/line_up/game_card_with_stats_model.h"

#include "domain/cards/card_stats_creator_service.h"
#include "domain/cards/game_card_getter_service.h"

namespace qd {

TeamGameCardWithStatsModel CreateTeamMembers(const TeamPtr& team, const GameCardGetterService& cards,
                                             const CardStatsCreatorService& stats) {
    TeamGameCardWithStatsModel members;
    if (!team) return members;
    for (const int cardId : team->AllPlayers()) {
        const GameCardPtr card = cards.GetGameCard(cardId);
        if (!card) continue;
        const auto tile = GameCardModelCreator::CreateFromGameCard(*card, card->LastName(), false, true, true);
        tile->Level = std::max(1, tile->Level);
        members[*team->PositionFor(cardId)] = {tile, stats.GetAbsoluteStatsForLevel(cardId, tile->Level)};
    }
    return members;
}

} // namespace qd
