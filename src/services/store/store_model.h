#pragma once

#include "platform/runtime/property.h"
#include "services/store/purchases.h"

namespace qd {

struct StoreModel {
    Property<StoreProducts> RealMoneyStoreProducts;
    Property<StoreProducts> MainStoreProducts;
    Property<StoreProducts> TierStoreProducts;
    Property<StoreProducts> StoreCards;

    /// Every purchase ends in exactly one result here.
    Command<PurchaseResult> PurchaseCompleted;
    Command<> RequestStoreOfferUpdate;
    /// The purchase-complete screen has gone, so balances and the inventory may now change.
    Command<> RequestUpdateAfterSuccessfulPurchase;
    Command<GenericStoreProductPtr> RequestGenericStoreProductDetail;

    /// The main, real-money and tier stores and the daily cards as one list.
    Observable<StoreProducts> StoreProductsStream() const;
};

} // namespace qd
