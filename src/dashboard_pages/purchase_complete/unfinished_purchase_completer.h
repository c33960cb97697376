#pragma once

#include "services/store/store_service.h"

namespace qd {

/// Completes, once the dashboard can show the purchase-complete scene, the purchases of an earlier run whose
/// redemption was never answered.
class UnfinishedPurchaseCompleter {
public:
    explicit UnfinishedPurchaseCompleter(StoreService& store) : _store(store) {}

    void Initialize() { _store.FinishUnfinishedPurchases(); }

private:
    StoreService& _store;
};

} // namespace qd
