/*
 * Turns a drop table into coins and cards for one tier: Roll fills each slot with a named or drawn
 * card, grows the amounts with the tier, and sorts the result so that its first entry is of the
 * lowest rarity drawn.
 */
#include "local_backend/economy/drop_roller.h"

#include <algorithm>

#include "local_backend/economy/catalog.h"
#include "platform/runtime/random.h"

namespace qd::server {

RolledDrop DropRoller::Roll(const DropTable& table, int tier) {
    Amounts copies;
    for (const CardSlot& slot : table.Cards) {
        const std::string card = slot.Card ? *slot.Card : DrawCard(DrawRarity(slot.Rarities), tier);
        // Two slots may come to the same card; adding up here keeps one entry a card.
        copies[card] += Amount(table, slot.Copies, tier);
    }
    RolledDrop drop{Amount(table, table.Coins, tier), {copies.begin(), copies.end()}};
    std::ranges::sort(drop.Cards, {}, [this](const auto& entry) { return _catalog.Get(entry.first).Card->Rarity; });
    return drop;
}

int DropRoller::Amount(const DropTable& table, const std::vector<int>& range, int tier) {
    // Range leaves out its upper bound, hence the + 1: 50 to 80 with 10 percent growth becomes 60
    // to 96 in tier 3.
    return _random.Range(table.Grown(range.at(0), tier), table.Grown(range.at(1), tier) + 1);
}

std::string DropRoller::DrawRarity(const Amounts& weights) {
    std::vector<std::string> lots;
    for (const auto& [rarity, weight] : weights) lots.insert(lots.end(), weight, rarity);
    return _random.Pick(lots);
}

std::string DropRoller::DrawCard(const std::string& rarity, int tier) {
    const auto wanted = ParseEnum<CardRarity>(rarity);
    std::vector<const CatalogItem*> pool;
    for (const CatalogItem& item : _catalog.Items()) {
        if (item.Card && item.Card->Rarity == wanted && item.Tier <= tier) pool.push_back(&item);
    }
    // The better of two draws, so that the newest cards come up most.
    const CatalogItem* first = _random.Pick(pool);
    const CatalogItem* second = _random.Pick(pool);
    // With one card in each of two tiers, the higher one wins three times in four.
    return (second->Tier > first->Tier ? second : first)->Id;
}

} // namespace qd::server
