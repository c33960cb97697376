#pragma once

#include <memory>
#include <vector>

namespace qd {

struct PurchasedItem {
    enum class Type { GlintCoins, Gems, Energy, StandardPack, PremiumPack, GameCard };

    Type ItemType;
    int Quantity = 0;
    /// Only a card has one.
    int GameCardId = 0;

    bool operator==(const PurchasedItem&) const = default;
};

/// What one purchase or reward gave, in the order in which it is shown: cards, packs, then currencies.
struct PurchaseContent {
    explicit PurchaseContent(const std::vector<PurchasedItem>& items);

    std::vector<PurchasedItem> Items;
};

using PurchaseContentPtr = std::shared_ptr<const PurchaseContent>;

} // namespace qd
