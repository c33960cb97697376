#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace qd {

enum class Currency;
enum class DropRevealType;

struct PurchasedItem {
    enum class Type { GlintCoins, Gems, Energy, StandardPack, PremiumPack, GameCard };

    Type ItemType;
    int Quantity = 0;
    /// Only a card has one.
    int GameCardId = 0;

    /// These two give nothing for what the purchase-complete scene does not show.
    static std::optional<PurchasedItem> OfCurrency(std::optional<Currency> currency, int amount);
    static std::optional<PurchasedItem> OfPacks(std::optional<DropRevealType> revealType, int quantity);

    /// The rank in which it is shown, lower first: cards, premium packs, standard packs, gems, coins, energy.
    int OrderingNumber() const;

    bool operator==(const PurchasedItem&) const = default;
};

/// What one purchase or reward gave, in the order in which it is shown: cards, packs, then currencies.
struct PurchaseContent {
    explicit PurchaseContent(const PurchasedItem& item);
    explicit PurchaseContent(const std::vector<PurchasedItem>& items);

    std::vector<PurchasedItem> Items;
};

using PurchaseContentPtr = std::shared_ptr<const PurchaseContent>;

} // namespace qd
