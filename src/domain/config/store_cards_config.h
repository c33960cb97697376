#pragma once

#include <optional>
#include <string>
#include <vector>

#include "domain/cards/card_attributes.h"
#include "foundation/records/enums.h"

namespace qd {

struct CardTierMultiplier {
    float Multiplier = 0;
    int Tier = 0;

    void MapJson(JsonMap& map);
};

struct CardRarityMultiplier {
    float Multiplier = 0;
    std::string CardRarityString;

    /// Reports and throws `InvalidStringCardRarityForMultiplier` for a text that names no rarity. Reading JSON
    /// refuses such a text at once.
    qd::CardRarity CardRarity() const;

    void MapJson(JsonMap& map);
};

struct TierRange {
    int Min = 0;
    int Max = 0;

    void MapJson(JsonMap& map);
};

/// How one of the day's store cards is chosen; whatever is left open may be anything.
struct StoreCardCalculationConfig {
    std::optional<qd::TierRange> TierRange;
    std::string CardTypeString;
    std::string CardRarityString;
    /// None when the rule leaves it out; an empty one still names no card.
    std::optional<std::string> SpecificCardPlayFabId;

    std::optional<qd::CardType> CardType() const;
    std::optional<qd::CardRarity> CardRarity() const;
    std::string Description() const;

    void MapJson(JsonMap& map);
};

struct StoreCardsConfig {
    std::vector<CardRarityMultiplier> CardPriceRarityMultipliers;
    std::vector<CardTierMultiplier> CardPriceTierMultipliers;
    std::vector<CardRarityMultiplier> CardQuantityRarityMultipliers;
    std::vector<StoreCardCalculationConfig> StoreCardCalculationConfigs;

    /// In gems, for all the copies. Here and below, a multiplier that is missing counts as 1.
    int Price(int tier, CardRarity rarity, int quantity) const;
    /// The price of one copy before the multipliers. Throws for a value outside `CardRarity`.
    static int DefaultPriceForCardRarity(CardRarity rarity);
    /// How many copies of one card a player may buy in a day.
    int DailyQuantity(CardRarity rarity) const;
    /// That cap before its multiplier. Throws for a value outside `CardRarity`.
    static int DefaultQuantityForCardRarity(CardRarity rarity);

    void MapJson(JsonMap& map);
};

} // namespace qd
