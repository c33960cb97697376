/*
 * Turns cards into `CardStats`, either as plain numbers or as one card's numbers less another's.
 * The overloads that take an id first obtain a card, from the getter for the player's current
 * level or from the creator for a chosen level, and then copy its values. A null card becomes a
 * default `CardStats`, so the subtraction needs no null check.
 */
#include "domain/cards/card_stats_creator_service.h"

#include "domain/cards/game_card_creator_service.h"
#include "domain/cards/game_card_getter_service.h"

namespace qd {

CardStats CardStatsCreatorService::GetAbsoluteStats(const GameCard& card) {
    return {.CardType = card.CardType(),
            .StatValuesType = CardStats::ValueType::Absolute,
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

// Index 0 holds level 1, so level 3 is at index 2. An unknown id still gives one entry per level.
std::vector<CardStats> CardStatsCreatorService::GetStatsForAllLevels(int cardId) const {
    std::vector<CardStats> levels;
    for (int level = 1; level <= GameCard::MaxLevel; ++level) levels.push_back(GetAbsoluteStatsForLevel(cardId, level));
    return levels;
}

CardStats CardStatsCreatorService::GetDiffStats(const GameCard& card, const GameCard& comparison) {
    return Difference(GetAbsoluteStats(card), GetAbsoluteStats(comparison));
}

// An unknown comparison card counts as zeros, so the result then keeps the first card's numbers,
// with empty cells and reflexes.
CardStats CardStatsCreatorService::GetDiffStats(int cardId, int comparisonCardId) const {
    return Difference(GetAbsoluteStats(cardId), GetAbsoluteStats(comparisonCardId));
}

CardStats CardStatsCreatorService::GetDiffStatsForLevel(int cardId, int level, int comparisonCardId,
                                                        int comparisonLevel) const {
    return Difference(GetAbsoluteStatsForLevel(cardId, level),
                      GetAbsoluteStatsForLevel(comparisonCardId, comparisonLevel));
}

// The order of the arguments sets the sign: Skill 70 against 64 gives 6, the reverse -6. Defence
// is subtracted but Reflexes is the comparison's list, so 5 reflexes against 3 give Defence 2
// beside a list of 3.
CardStats CardStatsCreatorService::Difference(const CardStats& main, const CardStats& comparison) {
    return {.CardType = main.CardType,
            .StatValuesType = CardStats::ValueType::Difference,
            .Skill = main.Skill - comparison.Skill,
            .Hype = main.Hype - comparison.Hype,
            .Bonus = main.Bonus - comparison.Bonus,
            .Accuracy = main.Accuracy - comparison.Accuracy,
            .RedSegments = comparison.RedSegments,
            .GreenSegments = comparison.GreenSegments,
            .Reflexes = comparison.Reflexes,
            .Defence = main.Defence - comparison.Defence};
}

} // namespace qd
