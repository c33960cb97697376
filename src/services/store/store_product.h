#pragma once

#include <memory>

#include "domain/cards/game_card.h"
#include "foundation/records/purchase_price.h"
#include "services/store/store_item_data.h"

namespace qd {

struct StoreProduct {
    virtual ~StoreProduct() = default;

    virtual bool RequiresPurchaseHistoryUpdateAfterPurchase() const = 0;
    /// The product's name in the purchase history.
    virtual std::string PurchaseRecordId() const = 0;
    virtual bool IsFreeAndCurrentlyAvailable() const = 0;

    std::string PlayFabId;
    qd::PurchasePrice PurchasePrice;
    qd::StoreCategory StoreCategory;
    StoreProductWidth Width;

protected:
    StoreProduct(std::string playFabId, qd::PurchasePrice price, qd::StoreCategory category, StoreProductWidth width);
};

using StoreProductPtr = std::shared_ptr<StoreProduct>;
using StoreProducts = std::vector<StoreProductPtr>;

struct Recharged {};

struct OnCooldown {
    DateTime RechargedAt;
};

using RechargeState = std::variant<Recharged, OnCooldown>;

/// A product of one of the hosted backend's stores. One of neither kind below sells currency.
struct GenericStoreProduct : StoreProduct {
    GenericStoreProduct(std::string playFabId, qd::PurchasePrice price, const StoreItemData& offer,
                        const CatalogItemData& item, std::string storeUnitPlayFabId);

    bool IsRechargable() const { return RechargePeriodInHours.has_value(); }
    bool RequiresPurchaseHistoryUpdateAfterPurchase() const override { return PurchaseGroupId || IsRechargable(); }
    std::string PurchaseRecordId() const override { return PlayFabId + "_" + StoreUnitPlayFabId; }
    bool IsFreeAndCurrentlyAvailable() const override;

    /// A term, as is the label; an empty label is none.
    std::string Title;
    std::optional<int> DiscountPercentage;
    bool AppendDiscountToTitle;
    std::string StoreUnitPlayFabId;
    std::optional<int> RechargePeriodInHours;
    /// As of the store's last refresh.
    std::optional<qd::RechargeState> RechargeState;
    std::optional<DateTime> ExpirationDateTime;
    std::string BackgroundImageAssetAddress;
    std::vector<ContentItem> Content;
    /// One purchase closes every offer of the group.
    std::optional<std::string> PurchaseGroupId;
    std::string Label;
    bool DisplayContentOnCell;
};

using GenericStoreProductPtr = std::shared_ptr<GenericStoreProduct>;

struct PackBundle : GenericStoreProduct {
    PackBundle(GenericStoreProduct product, int tier) : GenericStoreProduct(std::move(product)), Tier(tier) {}

    int Tier;
};

struct WelcomeBundle : GenericStoreProduct {
    WelcomeBundle(GenericStoreProduct product, int valueMultiplier)
        : GenericStoreProduct(std::move(product)), ValueMultiplier(valueMultiplier) {}

    /// Only a real-money price has one.
    std::optional<std::string> LocalizedPriceBeforeDiscount() const;

    int ValueMultiplier;
};

/// One of the day's cards. Its price is that of one copy.
struct StoreCard : StoreProduct {
    StoreCard(std::string playFabId, qd::PurchasePrice price, qd::StoreCategory category, StoreProductWidth width,
              GameCardPtr gameCard, bool tierIsLocked, int availableQuantity);

    bool RequiresPurchaseHistoryUpdateAfterPurchase() const override { return true; }
    std::string PurchaseRecordId() const override { return PlayFabId; }
    bool IsFreeAndCurrentlyAvailable() const override { return false; }

    GameCardPtr GameCard;
    bool TierIsLocked;
    /// Zero or less once the day's cap is reached.
    int AvailableQuantity;
};

using StoreCardPtr = std::shared_ptr<StoreCard>;

} // namespace qd
