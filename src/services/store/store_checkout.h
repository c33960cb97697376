#pragma once

#include <set>

#include "platform/runtime/task.h"
#include "platform/services/billing/platform_store.h"
#include "services/store/purchases.h"
#include "services/store/store_product.h"

namespace qd {

class IHostedBackend;
class PlayerService;
class StoreCardPriceComputer;
class StorePurchaseTracker;
struct PlayerModel;

/// Carries out one purchase: pays and, for gems or a video, records it in the history and reports it.
class StoreCheckout : public Owner {
public:
    StoreCheckout(const PlayerModel& player, PlayerService& players, const StoreCardPriceComputer& prices,
                  StorePurchaseTracker& tracker, IHostedBackend& backend, IPlatformStore& platform)
        : _player(player), _players(players), _prices(prices), _tracker(tracker), _backend(backend),
          _platform(platform) {}

    Task<PurchaseResult> Buy(GenericProductRequest request);
    Task<PurchaseResult> Buy(StoreCardProductRequest request);
    /// The device's store sells it, and the backend grants it for the store's receipt.
    Task<PurchaseResult> Buy(RealMoneyProductRequest request);
    /// Redeems again what the device's store charged for in an earlier run, when the answer to its redemption was
    /// lost. A result only for those that the backend answered.
    Task<std::vector<PurchaseResult>> FinishUnfinishedPurchases(StoreProducts realMoneyProducts);

private:
    /// Unexpected while the answer is lost, as it then stays open whether the backend granted the product.
    Task<std::expected<PurchaseResult, QDError>> Redeem(GenericStoreProductPtr product, PlatformReceipt receipt);

    const PlayerModel& _player;
    PlayerService& _players;
    const StoreCardPriceComputer& _prices;
    StorePurchaseTracker& _tracker;
    IHostedBackend& _backend;
    IPlatformStore& _platform;
    /// Receipts whose redemption waits for its answer.
    std::set<PlatformReceipt> _redeeming;
};

} // namespace qd
