#pragma once

#include "platform/runtime/task.h"
#include "services/store/purchases.h"

namespace qd {

class IHostedBackend;
class PlayerService;
class StoreCardPriceComputer;
class StorePurchaseTracker;

/// Carries out one purchase: pays, records it in the history and reports it.
class StoreCheckout : public Owner {
public:
    StoreCheckout(PlayerService& players, const StoreCardPriceComputer& prices, StorePurchaseTracker& tracker,
                  IHostedBackend& backend)
        : _players(players), _prices(prices), _tracker(tracker), _backend(backend) {}

    Task<PurchaseResult> Buy(GenericProductRequest request);
    Task<PurchaseResult> Buy(StoreCardProductRequest request);
    /// There is no billing, so this is always an error.
    Task<PurchaseResult> Buy(RealMoneyProductRequest request);

private:
    PlayerService& _players;
    const StoreCardPriceComputer& _prices;
    StorePurchaseTracker& _tracker;
    IHostedBackend& _backend;
};

} // namespace qd
