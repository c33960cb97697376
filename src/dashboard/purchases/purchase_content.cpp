/*
 * Turns currencies and pack types into purchased items and puts a list of items into display
 * order. The order comes from OrderingNumber, which the list constructor uses as its sort rank.
 */
#include "dashboard/purchases/purchase_content.h"

#include <utility>

#include "domain/containers/drop_container.h"
#include "foundation/records/enums.h"

namespace qd {

std::optional<PurchasedItem> PurchasedItem::OfCurrency(std::optional<Currency> currency, int amount) {
    // An empty optional equals none of these values, so it falls through to nullopt.
    if (currency == Currency::GlintCoins) return PurchasedItem{Type::GlintCoins, amount};
    if (currency == Currency::GlintGems) return PurchasedItem{Type::Gems, amount};
    if (currency == Currency::Energy) return PurchasedItem{Type::Energy, amount};
    return std::nullopt;
}

std::optional<PurchasedItem> PurchasedItem::OfPacks(std::optional<DropRevealType> revealType, int quantity) {
    if (revealType == DropRevealType::StandardPack) return PurchasedItem{Type::StandardPack, quantity};
    if (revealType == DropRevealType::PremiumPack) return PurchasedItem{Type::PremiumPack, quantity};
    return std::nullopt;
}

int PurchasedItem::OrderingNumber() const {
    switch (ItemType) {
    case Type::GameCard: return 0;
    case Type::PremiumPack: return 1;
    case Type::StandardPack: return 2;
    case Type::Gems: return 3;
    case Type::GlintCoins: return 4;
    case Type::Energy: return 5;
    }
    // Each enumerator returns above. A new Type needs its own case, since reaching this is
    // undefined behaviour.
    std::unreachable();
}

PurchaseContent::PurchaseContent(const PurchasedItem& item) : Items{item} {}

// Energy, GameCard, Gems becomes GameCard (0), Gems (3), Energy (5). The loop's bound must be the
// highest OrderingNumber, or items ranked above it would be left out.
PurchaseContent::PurchaseContent(const std::vector<PurchasedItem>& items) {
    // A stable sort by rank: equal kinds keep the order they were given in.
    for (int rank = 0; rank <= 5; ++rank)
        for (const PurchasedItem& item : items)
            if (item.OrderingNumber() == rank) Items.push_back(item);
}

} // namespace qd
