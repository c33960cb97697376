#pragma once

#include "platform/runtime/task.h"
#include "platform/services/hosted/hosted_records.h"

namespace qd {

class IPlatformStore;
class StoreProductCreatorService;
struct PrivateOffersPreconditions;
struct StoreModel;

/// Prices the real-money store's items through the device's store.
class PlatformPurchasingService : public Owner {
public:
    PlatformPurchasingService(StoreModel& store, PrivateOffersPreconditions& privateOffers,
                              const StoreProductCreatorService& creator, IPlatformStore& platform)
        : _store(store), _privateOffers(privateOffers), _creator(creator), _platform(platform) {}

    /// Welcome bundles go to the private offers, the rest on sale. Only the first call of a run counts, since
    /// the offers hold on to their products.
    Task<> UpdateStoreOfferWithRealMoneyItems(std::string storeId, std::vector<StoreItem> items);

private:
    StoreModel& _store;
    PrivateOffersPreconditions& _privateOffers;
    const StoreProductCreatorService& _creator;
    IPlatformStore& _platform;
};

} // namespace qd
