#pragma once

#include <vector>

#include "foundation/records/enums.h"

namespace qd {

class JsonMap;

/// The cost and the reward of reaching one level.
struct LevelRequirements {
    int RequiredGlintCoins = 0;
    int RequiredCards = 0;
    int XpGainedForUpgrade = 0;

    void MapJson(JsonMap& map);
};

struct CardRarityLevelRequirements {
    CardRarity Rarity = CardRarity::Brown;
    /// From level 1 on.
    std::vector<qd::LevelRequirements> LevelRequirements;

    void MapJson(JsonMap& map);
};

struct LevelRequirementsConfiguration {
    std::vector<CardRarityLevelRequirements> Requirements;

    /// The shipped table.
    static LevelRequirementsConfiguration Load();

    /// The cost of reaching `level`; logs and throws `UnavailableLevelRequirements` when the table lacks it.
    LevelRequirements GetNextLevelRequirements(CardRarity rarity, int level) const;

    void MapJson(JsonMap& map);
};

} // namespace qd
