/*
 * Works out what store cards cost and how many copies may be bought, and describes the rules that
 * choose them. Both figures start from a fixed table by rarity and are scaled by configured
 * multipliers, looked up by scanning their lists. Rarities and card types stay text in the records
 * and are parsed at each use.
 */
#include "domain/config/store_cards_config.h"

#include "foundation/errors/service_exception.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json.h"

namespace qd {
namespace {

template <class E>
std::string NameOrRandom(std::optional<E> value) {
    return value ? ToString(*value) : "random";
}

// The first match wins, so a later duplicate has no effect. `keyOf` runs on each entry up to the
// match, and for a rarity it can throw.
template <class Entry, class Key, class Projection>
float MultiplierFor(const std::vector<Entry>& entries, Key key, Projection keyOf) {
    const auto entry = std::ranges::find(entries, key, keyOf);
    return entry == entries.end() ? 1 : entry->Multiplier;
}

// By rarity.
constexpr std::array DefaultPrices{5, 15, 50, 150, 500};
// Both tables are indexed by the underlying value of `CardRarity`: a change to the order or number
// of its values needs the same change here.
constexpr std::array DefaultDailyQuantities{400, 200, 100, 50, 20};

} // namespace

void CardTierMultiplier::MapJson(JsonMap& map) {
    map("multiplier", Multiplier);
    map("tier", Tier);
}

// Records read from JSON were checked in `MapJson`, so the throw concerns those filled in some
// other way.
CardRarity CardRarityMultiplier::CardRarity() const {
    if (const auto rarity = ParseEnum<qd::CardRarity>(CardRarityString)) return *rarity;
    const InvalidStringCardRarityForMultiplier error(CardRarityString);
    Console::Write(LogType::Error, error.Description() + ' ' + error.Suggestion());
    throw error;
}

void CardRarityMultiplier::MapJson(JsonMap& map) {
    map("multiplier", Multiplier);
    map("cardRarity", CardRarityString);
    // Refused as it is read, so that a typo leaves the previous prices, rather than failing every price later.
    if (map.IsReading() && !ParseEnum<qd::CardRarity>(CardRarityString)) {
        const InvalidStringCardRarityForMultiplier error(CardRarityString);
        throw JsonError(error.Description() + ' ' + error.Suggestion());
    }
}

void TierRange::MapJson(JsonMap& map) {
    map("min", Min);
    map("max", Max);
}

// A text that names no card type gives none, which `Description` tells as "random".
std::optional<CardType> StoreCardCalculationConfig::CardType() const {
    return ParseEnum<qd::CardType>(CardTypeString);
}

std::optional<CardRarity> StoreCardCalculationConfig::CardRarity() const {
    return ParseEnum<qd::CardRarity>(CardRarityString);
}

std::string StoreCardCalculationConfig::Description() const {
    // A rule that gives the field, empty too, is told by it.
    if (SpecificCardPlayFabId) return fmt::format("CONFIG: (( specificCardPlayFabId: {} ))", *SpecificCardPlayFabId);
    return fmt::format("CONFIG: ((tierRange: {}, cardType: {}, cardRarity: {}))",
                       TierRange ? fmt::format("[{} - {}]", TierRange->Min, TierRange->Max) : "random",
                       NameOrRandom(CardType()), NameOrRandom(CardRarity()));
}

void StoreCardCalculationConfig::MapJson(JsonMap& map) {
    map("tierRange", TierRange);
    map("cardType", CardTypeString);
    map("cardRarity", CardRarityString);
    map("specificCardPlayFabId", SpecificCardPlayFabId);
}

int StoreCardsConfig::Price(int tier, CardRarity rarity, int quantity) const {
    // Single precision, in this order: the client and the backend must round alike.
    const float multiplier = MultiplierFor(CardPriceRarityMultipliers, rarity, &CardRarityMultiplier::CardRarity) *
                             MultiplierFor(CardPriceTierMultipliers, tier, &CardTierMultiplier::Tier);
    // Rounded down once, on the total. At a multiplier of 1.25, four copies with a default price
    // of 5 cost 25; rounding each copy first would give 4 × 6 = 24.
    return static_cast<int>(
        std::floor(multiplier * static_cast<float>(DefaultPriceForCardRarity(rarity)) * static_cast<float>(quantity)));
}

int StoreCardsConfig::DefaultPriceForCardRarity(CardRarity rarity) {
    return DefaultPrices.at(std::to_underlying(rarity));
}

int StoreCardsConfig::DailyQuantity(CardRarity rarity) const {
    const float multiplier = MultiplierFor(CardQuantityRarityMultipliers, rarity, &CardRarityMultiplier::CardRarity);
    // The multiplier is rounded down before it is applied, so only whole multiples count: 2.5 on a
    // default of 100 gives 200, and 0.5 gives 0.
    return static_cast<int>(std::floor(multiplier)) * DefaultQuantityForCardRarity(rarity);
}

int StoreCardsConfig::DefaultQuantityForCardRarity(CardRarity rarity) {
    return DefaultDailyQuantities.at(std::to_underlying(rarity));
}

void StoreCardsConfig::MapJson(JsonMap& map) {
    // Stored configurations have these two names crossed.
    map("cardPriceTierMultipliers", CardPriceRarityMultipliers);
    // The entries follow the crossing: this key holds objects with `tier`, the one above objects
    // with `cardRarity`.
    map("cardPriceRarityMultipliers", CardPriceTierMultipliers);
    map("cardQuantityRarityMultipliers", CardQuantityRarityMultipliers);
    map("storeCardCalculationConfigs", StoreCardCalculationConfigs);
}

} // namespace qd
