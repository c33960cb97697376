#include "dashboard/purchases/purchase_content.h"

namespace qd {

PurchaseContent::PurchaseContent(const std::vector<PurchasedItem>& items) {
    using enum PurchasedItem::Type;
    for (const auto type : {GameCard, PremiumPack, StandardPack, Gems, GlintCoins, Energy})
        for (const PurchasedItem& item : items)
            if (item.ItemType == type) Items.push_back(item);
}

} // namespace qd
