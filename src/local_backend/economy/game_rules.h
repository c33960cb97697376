/*
 * Holds the enums, configuration records and small formulas for cards, prices and unlocking. The
 * records fill themselves from JSON through MapJson. The enums double as indexes into the code
 * list, the level requirements and the price tables, so the order of their values is part of the
 * data format.
 */
#pragma once

#include <cmath>

#include "platform/runtime/json.h"

/// The few card and price rules that the backend shares with the client.
namespace qd::server {

// The position of each value picks its code in CurrencyCodes; add or move both together.
enum class Currency { RealMoney, GlintCoins, GlintGems, Energy, Fans };
enum class CardType { Striker, Keeper };
// Runs from the most common to the rarest. Drops are sorted by this order, and it indexes the rows
// of requirements and the arrays of prices and quantities below.
enum class CardRarity { Brown, Green, Silver, Gold, Diamond };

inline const std::vector<std::string> CurrencyCodes{"RM", "GC", "GG", "EG", "FA"};
inline std::string ToPlayFabCurrencyCode(Currency currency) {
    return CurrencyCodes[std::to_underlying(currency)];
}
inline Currency CreateCurrencyFromPlayFabCode(const std::string& code) {
    // The position found becomes the enum value as it is, so the code has to be one of
    // CurrencyCodes: "GG" is at 2, which is GlintGems.
    return static_cast<Currency>(std::ranges::find(CurrencyCodes, code) - CurrencyCodes.begin());
}

struct GameCardConfiguration {
    int CardId = 0, Tier = 0;
    std::string PlayfabId;
    CardRarity Rarity{};
    std::optional<std::string> VideoConfigUrl;
    // The type is not stored: a card with a video configuration is a keeper, any other a striker.
    server::CardType CardType() const { return VideoConfigUrl ? CardType::Keeper : CardType::Striker; }
    void MapJson(JsonMap& map) {
        map("cardId", CardId);
        map("tier", Tier);
        map("playfabId", PlayfabId);
        map("rarity", Rarity);
        map("videoConfigUrl", VideoConfigUrl);
    }
};

struct CardConfigurations {
    std::vector<std::shared_ptr<GameCardConfiguration>> Strikers, Keepers;
    auto AllGameCardConfigurations() const {
        // The list is a new one, strikers first, but its pointers share the cards with the two
        // source lists.
        auto all = Strikers;
        all.insert(all.end(), Keepers.begin(), Keepers.end());
        return all;
    }
    void MapJson(JsonMap& map) {
        map("strikers", Strikers);
        map("keepers", Keepers);
    }
};

struct LevelRequirementsConfiguration {
    struct Level {
        int RequiredGlintCoins = 0, RequiredCards = 0, XpGainedForUpgrade = 0;
        void MapJson(JsonMap& map) {
            map("requiredGlintCoins", RequiredGlintCoins);
            map("requiredCards", RequiredCards);
            map("xpGainedForUpgrade", XpGainedForUpgrade);
        }
    };
    struct Row {
        std::vector<Level> Levels;
        void MapJson(JsonMap& map) { map("levelRequirements", Levels); }
    };
    std::vector<Row> Requirements;
    // The level is the one to be reached, counted from 1: going from 0 to 1 reads Levels[0]. A
    // level beyond the row makes at() throw.
    Level GetNextLevelRequirements(CardRarity rarity, int level) const {
        return Requirements.at(std::to_underlying(rarity)).Levels.at(level - 1);
    }
    void MapJson(JsonMap& map) { map("requirements", Requirements); }
};

struct UnlockingConfigData {
    std::string UnlockingConfigId;
    int SecondsToUnlock = 0, FullUnlockPriceInGems = 0;
    void MapJson(JsonMap& map) {
        map("unlockingConfigId", UnlockingConfigId);
        map("secondsToUnlock", SecondsToUnlock);
        map("fullUnlockPriceInGems", FullUnlockPriceInGems);
    }
};

struct UnlockingConfigDataContainer {
    std::vector<UnlockingConfigData> UnlockingConfigsData;
    void MapJson(JsonMap& map) { map("unlockingConfigs", UnlockingConfigsData); }
};

struct DynamicUnlockPriceProvider {
    int SecondsToUnlock, UpdateIntervalInGems, FullUnlockPriceInGems;
    void CalculateTimeRangesForPrice() {}
    // Whole-number division with a floor of 10: 60 minutes cost 25, and anything up to 26 minutes
    // costs 10.
    int ProvideUnlockPrice(int minutes) const { return std::max(10, minutes * 60 / 144); }
};

struct StoreCardsConfig {
    struct Factor {
        float Multiplier = 1;
        void MapJson(JsonMap& map) { map("multiplier", Multiplier); }
    };
    std::vector<Factor> ByRarity, ByTier;
    int DailyQuantity(CardRarity rarity) const { return std::array{400, 200, 100, 50, 20}[std::to_underlying(rarity)]; }
    int Price(int tier, CardRarity rarity, int quantity) const {
        const float base = std::array{5, 15, 50, 150, 500}[std::to_underlying(rarity)];
        // Rounded down once, after the quantity: 3 Green cards at multipliers 1.5 and 1 are 67.5,
        // so 67, where rounding each card would give 66.
        return std::floor(ByRarity.at(std::to_underlying(rarity)).Multiplier * ByTier.at(tier - 1).Multiplier * base *
                          quantity);
    }
    void MapJson(JsonMap& map) {
        map("cardPriceTierMultipliers", ByRarity);
        map("cardPriceRarityMultipliers", ByTier);
    }
};

} // namespace qd::server
