#pragma once

#include <memory>

#include "platform/runtime/task.h"
#include "platform/services/hosted/hosted_records.h"

namespace qd {

class IPlatformStore;
class StoreProductCreatorService;
struct GenericStoreProduct;
struct PrivateOffersPreconditions;
struct StoreModel;

/// Prices the real-money store's items through the device's store.
class PlatformPurchasingService : public Owner {
public:
    PlatformPurchasingService(StoreModel& store, PrivateOffersPreconditions& privateOffers,
                              const StoreProductCreatorService& creator, IPlatformStore& platform)
        : _store(store), _privateOffers(privateOffers), _creator(creator), _platform(platform) {}

    /// The store writes its prices in the player's language, and a price shows as the store wrote it: at a change of
    /// language the products take the store's new texts, so that the game and the checkout agree.
    void Initialize();
    /// Welcome bundles go to the private offers, the rest on sale. Only the first call of a run counts, since
    /// the offers hold on to their products.
    Task<> UpdateStoreOfferWithRealMoneyItems(std::string storeId, std::vector<StoreItem> items);

private:
    Task<> RenewPriceTexts();

    StoreModel& _store;
    PrivateOffersPreconditions& _privateOffers;
    const StoreProductCreatorService& _creator;
    IPlatformStore& _platform;
    /// Those on sale and the welcome bundles alike
    std::vector<std::shared_ptr<GenericStoreProduct>> _priced;
};

} // namespace qd
