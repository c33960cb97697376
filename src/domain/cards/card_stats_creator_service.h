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

private:
    const GameCardCreatorService& _creator;
    const GameCardGetterService& _getter;
};

} // namespace qd
