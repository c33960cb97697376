/*
 * Turns gem purchases into analytics events. Both methods gather what the player received in a
 * local list and finish with one transaction event that carries the price and that list. A single
 * card also gets a card event of its own first, while packs inside a generic product are sent as
 * separate events and stay out of the list.
 */
#include "services/store/store_purchase_tracker.h"

#include "foundation/analytics/analytics.h"
#include "platform/runtime/enum_names.h"

namespace qd {

void StorePurchaseTracker::TrackStoreCardVirtualPurchase(const StoreCard& card, int quantity) {
    // The card must carry a virtual-currency price: std::get throws for another kind, before an
    // event is sent.
    const int priceOfOne = std::get<VirtualCurrencyPrice>(card.PurchasePrice).Price;
    AnalyticsProducts received;
    received.Items.push_back({card.PlayFabId, "GameCard", quantity});
    _analytics.SendCardPurchased(card.PlayFabId, quantity, priceOfOne);
    _analytics.SendVirtualTransactionCompleted("GameCard", Currency::GlintGems, priceOfOne, received);
}

void StorePurchaseTracker::TrackGenericStoreProductVirtualPurchase(const GenericStoreProduct& product) {
    const auto* const price = std::get_if<VirtualCurrencyPrice>(&product.PurchasePrice);
    // Without a virtual-currency price nothing is reported.
    if (!price) return;

    AnalyticsProducts received;
    for (const ContentItem& item : product.Content) {
        const std::string name = ToString(item.Type);
        // Of a range, what is certain.
        const int amount = item.Amount.Min;
        switch (item.Type) {
            using enum ContentItemType;
        case BrownCards:
        case GreenCards:
        case SilverCards:
        case GoldCards:
        case DiamondCards: received.Items.push_back({name, "GameCard", amount}); break;
        case GlintCoins:
        case Energy: received.VirtualCurrencies.push_back({name, "GRIND", amount}); break;
        case StandardPack:
        case PremiumPack: _analytics.SendPackReceivedEvent(name, "Purchase", amount); break;
        // Other content types are left out of the report.
        default: break;
        }
    }
    _analytics.SendVirtualTransactionCompleted(product.PlayFabId, Currency::GlintGems, price->Price, received);
}

} // namespace qd
