#include "domain/cards/card_stats_creator_service.h"

#include "domain/cards/game_card_creator_service.h"
#include "domain/cards/game_card_getter_service.h"

namespace qd {

CardStats CardStatsCreatorService::GetAbsoluteStats(const GameCard& card) {
    return {.CardType = card.CardType(),
            .Skill = card.Skill(),
            .Hype = card.Hype(),
            .Bonus = card.Bonus(),
            .Accuracy = card.Accuracy(),
            .RedSegments = card.RedSegments(),
            .GreenSegments = card.GreenSegments(),
            .Reflexes = card.Reflexes(),
            .Defence = card.Defence()};
}

CardStats CardStatsCreatorService::GetAbsoluteStats(int cardId) const {
    const auto card = _getter.GetGameCard(cardId);
    return card ? GetAbsoluteStats(*card) : CardStats();
}

CardStats CardStatsCreatorService::GetAbsoluteStatsForLevel(int cardId, int level) const {
    const auto card = _creator.CreateUnownedCardByCardId(cardId, 0, level);
    return card ? GetAbsoluteStats(*card) : CardStats();
}

std::vector<CardStats> CardStatsCreatorService::GetStatsForAllLevels(int cardId) const {
    std::vector<CardStats> levels;
    for (int level = 1; level <= GameCard::MaxLevel; ++level) levels.push_back(GetAbsoluteStatsForLevel(cardId, level));
    return levels;
}

} // namespace qd
