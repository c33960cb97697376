#pragma once

#include "domain/cards/card_attributes.h"

namespace qd {

/// A card's numbers in one shape for both kinds.
struct CardStats {
    enum class ValueType { Absolute, Difference };

    qd::CardType CardType = CardType::Striker;
    /// A `Difference` holds one card's numbers less another's, and the other card's cells and reflexes.
    ValueType StatValuesType = ValueType::Absolute;
    int Skill = 0;
    int Hype = 0;
    int Bonus = 0;
    int Accuracy = 0;
    std::vector<int> RedSegments;
    std::vector<int> GreenSegments;
    std::vector<int> Reflexes;
    int Defence = 0;
};

/// What the stats block draws.
using CardStatsModel = CardStats;

} // namespace qd
