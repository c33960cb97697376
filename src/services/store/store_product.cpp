/*
 * Fills in the products from the store's and the catalog's data and answers two questions about
 * their price: whether it is free right now, and what it was before the discount. The constructors
 * take their data as given, without checks.
 */
#include "services/store/store_product.h"

#include "foundation/text/formatting.h"

namespace qd {

StoreProduct::StoreProduct(std::string playFabId, qd::PurchasePrice price, qd::StoreCategory category,
                           StoreProductWidth width)
    : PlayFabId(std::move(playFabId)), PurchasePrice(std::move(price)), StoreCategory(category), Width(width) {}

// RechargeState is not set here, so a product with a recharge period counts as unavailable until
// its state is filled in.
GenericStoreProduct::GenericStoreProduct(std::string playFabId, qd::PurchasePrice price, const StoreItemData& offer,
                                         const CatalogItemData& item, std::string storeUnitPlayFabId)
    : StoreProduct(std::move(playFabId), std::move(price), offer.StoreCategory, offer.StoreProductWidth),
      Title(offer.Title), DiscountPercentage(offer.DiscountPercentage),
      AppendDiscountToTitle(offer.AppendDiscountToTitle), StoreUnitPlayFabId(std::move(storeUnitPlayFabId)),
      RechargePeriodInHours(offer.RechargePeriodInHours), ExpirationDateTime(offer.ExpiresAt),
      BackgroundImageAssetAddress(item.BackgroundImageAssetAddress), Content(item.ContentItems),
      PurchaseGroupId(offer.PurchaseGroupId), Label(offer.Label), DisplayContentOnCell(offer.DisplayContentOnCell) {}

// Free means a virtual-currency price of 0. A product paid for with a video is not free in this
// sense, as its price is of another kind.
bool GenericStoreProduct::IsFreeAndCurrentlyAvailable() const {
    const auto* const price = std::get_if<VirtualCurrencyPrice>(&PurchasePrice);
    const bool isAvailable = !IsRechargable() || (RechargeState && std::holds_alternative<Recharged>(*RechargeState));
    return price && price->Price == 0 && isAvailable;
}

// The earlier price is derived from the current one: with a ValueMultiplier of 3, three times the
// price is formatted.
std::optional<std::string> WelcomeBundle::LocalizedPriceBeforeDiscount() const {
    const auto* const price = std::get_if<RealMoneyPrice>(&PurchasePrice);
    if (!price) return std::nullopt;
    return NumberFormatter::FormatRealMoneyMultiplied(*price, ValueMultiplier);
}

StoreCard::StoreCard(std::string playFabId, qd::PurchasePrice price, qd::StoreCategory category,
                     StoreProductWidth width, GameCardPtr gameCard, bool tierIsLocked, int availableQuantity)
    : StoreProduct(std::move(playFabId), std::move(price), category, width), GameCard(std::move(gameCard)),
      TierIsLocked(tierIsLocked), AvailableQuantity(availableQuantity) {}

} // namespace qd
