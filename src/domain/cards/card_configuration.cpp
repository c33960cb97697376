/*
 * Maps the catalogue's card records to JSON and turns a card and a level into the attributes used
 * in play. Strikers and keepers share one level lookup, StatsAt, and GetCardAttributes builds on
 * its result. A level that the card lacks travels through both as null, then as an empty optional.
 */
#include "domain/cards/card_configuration.h"

#include "platform/runtime/json.h"

namespace qd {
namespace {

template <class Stats>
const Stats* StatsAt(const std::vector<Stats>& levels, int level) {
    // Being static, the zero entry outlives the call, so a pointer to it stays valid.
    static const Stats zero;
    // Level n sits at index n - 1. With three entries, level 1 reads index 0 and level 3 reads
    // index 2, while -1 and 4 give null.
    if (level < 0 || level > std::ssize(levels)) return nullptr;
    return level == 0 ? &zero : &levels[level - 1];
}

} // namespace

void StrikerLevelStats::MapJson(JsonMap& map) {
    map("power", Power);
    map("accuracy", Accuracy);
    map("hype", Hype);
    map("hypeBonus", HypeBonus);
    map("greenSegments", GreenSegments);
    map("redSegments", RedSegments);
}

void KeeperLevelStats::MapJson(JsonMap& map) {
    map("power", Power);
    map("hype", Hype);
    map("hypeBonus", HypeBonus);
    map("reflexes", Reflexes);
}

void GameCardConfiguration::MapJson(JsonMap& map) {
    // The id is the one field mapped through Required; the attributes carry it on as their Id.
    map.Required("cardId", CardId);
    map("playfabId", PlayfabId);
    map("rarity", Rarity);
    map("firstName", FirstName);
    map("lastName", LastName);
    map("tier", Tier);
    map("countryCode", CountryCode);
    map("playerImageAddress", PlayerImageAddress);
    map("opponentImageAddress", OpponentImageAddress);
    map("backgroundAssetAddress", BackgroundAssetAddress);
}

const StrikerLevelStats* StrikerCardConfiguration::GetLevelStats(int level) const {
    return StatsAt(LevelStats, level);
}

std::optional<StrikerCardAttributes> StrikerCardConfiguration::GetCardAttributes(int level) const {
    const auto* const stats = GetLevelStats(level);
    if (!stats) return std::nullopt;
    // The values are matched by position: the base struct's five in the inner braces, then
    // accuracy, red and green. Red comes first here, the reverse of StrikerLevelStats, and as both
    // are lists of int the compiler would not notice a swap.
    return StrikerCardAttributes{{CardId, level, stats->Power, stats->Hype, stats->HypeBonus},
                                 stats->Accuracy,
                                 stats->RedSegments,
                                 stats->GreenSegments};
}

void StrikerCardConfiguration::MapJson(JsonMap& map) {
    GameCardConfiguration::MapJson(map);
    map("levelStats", LevelStats);
}

const KeeperLevelStats* KeeperCardConfiguration::GetLevelStats(int level) const {
    return StatsAt(LevelStats, level);
}

std::optional<KeeperCardAttributes> KeeperCardConfiguration::GetCardAttributes(int level) const {
    const auto* const stats = GetLevelStats(level);
    if (!stats) return std::nullopt;
    // Level 0 gives attributes too, with the card's id, zeros and no reflexes.
    return KeeperCardAttributes{{CardId, level, stats->Power, stats->Hype, stats->HypeBonus}, stats->Reflexes};
}

void KeeperCardConfiguration::MapJson(JsonMap& map) {
    GameCardConfiguration::MapJson(map);
    map("videoConfigUrl", VideoConfigUrl);
    map("levelStats", LevelStats);
}

} // namespace qd
