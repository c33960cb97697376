/*
 * Declares a reporter that keeps no state between calls, just a reference to the analytics object,
 * which must outlive it.
 */
#pragma once

#include "services/store/store_product.h"

namespace qd {

class IAnalytics;

/// Reports purchases made with gems.
class StorePurchaseTracker {
public:
    explicit StorePurchaseTracker(IAnalytics& analytics) : _analytics(analytics) {}

    void TrackStoreCardVirtualPurchase(const StoreCard& card, int quantity);
    void TrackGenericStoreProductVirtualPurchase(const GenericStoreProduct& product);

private:
    IAnalytics& _analytics;
};

} // namespace qd
