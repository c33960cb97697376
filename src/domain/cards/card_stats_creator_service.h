#pragma once

#include "domain/cards/card_stats.h"

namespace qd {

class GameCard;
class GameCardCreatorService;
class GameCardGetterService;

/// The stats of an unknown card id are all zeros.
class CardStatsCreatorService {
public:
    CardStatsCreatorService(const GameCardCreatorService& creator, const GameCardGetterService& getter)
        : _creator(creator), _getter(getter) {}

    static CardStats GetAbsoluteStats(const GameCard& card);
    /// Of the card as the player has it.
    CardStats GetAbsoluteStats(int cardId) const;
    CardStats GetAbsoluteStatsForLevel(int cardId, int level) const;
    /// From level 1 on.
    std::vector<CardStats> GetStatsForAllLevels(int cardId) const;

    /// These are the first card's numbers less the comparison card's.
    static CardStats GetDiffStats(const GameCard& card, const GameCard& comparison);
    CardStats GetDiffStats(int cardId, int comparisonCardId) const;
    CardStats GetDiffStatsForLevel(int cardId, int level, int comparisonCardId, int comparisonLevel) const;

private:
    static CardStats Difference(const CardStats& main, const CardStats& comparison);

    const GameCardCreatorService& _creator;
    const GameCardGetterService& _getter;
};

} // namespace qd
