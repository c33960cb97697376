/*
 * Turns backend items into the products that a player can see, and checks them again later against
 * the clock and the purchase history. A new list ends in the same filter as a refreshed one, so
 * both follow the same rules.
 */
#include "services/store/store_unit_helper.h"

#include "domain/player/player_model.h"
#include "foundation/time/time_provider.h"
#include "services/store/store_product_creator_service.h"

namespace qd {

StoreProducts StoreUnitHelper::CreateStoreProducts(const std::vector<StoreItem>& items,
                                                   const std::string& storeId) const {
    StoreProducts products;
    for (const StoreItem& item : items)
        if (auto product = _creator.CreateVirtualCurrencyProduct(item, storeId)) products.push_back(std::move(product));
    return RefreshProducts(products);
}

StoreProducts StoreUnitHelper::RefreshProducts(const StoreProducts& products) const {
    // The generic products that are still on offer come first, then every other entry, each in its order.
    StoreProducts valid;
    StoreProducts others;
    for (const StoreProductPtr& product : products) {
        const auto generic = std::dynamic_pointer_cast<GenericStoreProduct>(product);
        if (!generic) {
            others.push_back(product);
        } else if (!HasExpired(*generic) && !IsBoughtOneTimeOffer(*generic)) {
            // Written into the shared product, so other holders of the pointer see the new state
            // too.
            generic->RechargeState = ComputeRechargeState(*generic);
            valid.push_back(product);
        }
    }
    std::ranges::move(others, std::back_inserter(valid));
    return valid;
}

bool StoreUnitHelper::HasExpired(const GenericStoreProduct& product) const {
    // A product without a date does not expire, and one whose date equals the current time is
    // still on offer.
    return product.ExpirationDateTime && *product.ExpirationDateTime < _time.UtcNow();
}

bool StoreUnitHelper::IsBoughtOneTimeOffer(const GenericStoreProduct& product) const {
    const auto isOfGroup = [&](const PurchaseRecord& record) {
        return record.PurchaseGroupId == product.PurchaseGroupId;
    };
    // One record of the group hides all generic products of that group; a product without a group
    // is not a one-time offer.
    return product.PurchaseGroupId && std::ranges::any_of(_player.PurchaseHistory.Value(), isOfGroup);
}

std::optional<RechargeState> StoreUnitHelper::ComputeRechargeState(const GenericStoreProduct& product) const {
    if (!product.IsRechargable()) return std::nullopt;
    const std::string recordId = product.PurchaseRecordId();
    // Without a matching record this minimum stays, and the product counts as recharged. With a
    // period of 24 hours and purchases at 08:00 and 10:00, the later one decides: the cooldown
    // lasts until 10:00 the next day, that moment included.
    DateTime rechargedAt = DateTime::min();
    for (const PurchaseRecord& record : _player.PurchaseHistory.Value())
        if (record.PurchaseRecordId == recordId)
            rechargedAt =
                std::max(rechargedAt, record.PurchaseDateTime + std::chrono::hours(*product.RechargePeriodInHours));
    if (rechargedAt < _time.UtcNow()) return Recharged{};
    return OnCooldown{rechargedAt};
}

} // namespace qd
