/*
 * Chooses a picture address for a purchased item from its type and, for coins and gems, its
 * quantity.
 */
#include "dashboard_pages/purchase_complete/purchased_item_art.h"

#include <algorithm>

namespace qd {
namespace {

std::string Level(int quantity, std::initializer_list<int> thresholds) {
    // One plus the number of thresholds reached, bounds included: 25,000 coins reach two of three
    // and give level 3, while 24,999 give level 2.
    return std::to_string(1 + std::ranges::count_if(thresholds, [=](int least) { return quantity >= least; }));
}

} // namespace

std::string PictureOf(const PurchasedItem& item) {
    using enum PurchasedItem::Type;
    switch (item.ItemType) {
    case GlintCoins: return "storeProduct_coins" + Level(item.Quantity, {10'000, 25'000, 100'000});
    case Gems: return "storeProduct_gems" + Level(item.Quantity, {500, 2'200, 10'000});
    case Energy: return "storeProduct_energy2";
    case StandardPack: return "storeProduct_packs1_small";
    case PremiumPack: return "storeProduct_packs3_small";
    case GameCard: break;
    }
    return {};
}

} // namespace qd
