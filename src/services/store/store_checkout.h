#pragma once

#include "platform/runtime/task.h"
#include "services/store/purchases.h"

namespace qd {

class IHostedBackend;
class IPlatformStore;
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

private:
    const PlayerModel& _player;
    PlayerService& _players;
    const StoreCardPriceComputer& _prices;
    StorePurchaseTracker& _tracker;
    IHostedBackend& _backend;
    IPlatformStore& _platform;
};

} // namespace qd
