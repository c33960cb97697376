#include "dashboard/purchases/purchase_content.h"

#include "domain/containers/drop_container.h"
#include "foundation/records/enums.h"

namespace qd {

std::optional<PurchasedItem> PurchasedItem::OfCurrency(std::optional<Currency> currency, int amount) {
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

PurchaseContent::PurchaseContent(const std::vector<PurchasedItem>& items) {
    using enum PurchasedItem::Type;
    for (const auto type : {GameCard, PremiumPack, StandardPack, Gems, GlintCoins, Energy})
        for (const PurchasedItem& item : items)
            if (item.ItemType == type) Items.push_back(item);
}

} // namespace qd
