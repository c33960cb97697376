#pragma once

#include <array>

#include "services/store/store_model.h"

namespace qd {

class CardsStoreUnit;
class InventoryService;
class LocalResourcesResolverService;
class MainStore;
class PlayerService;
class RealMoneyStore;
class StoreCheckout;
class StoreServicePreconditions;
class StoreUnit;
class TierStore;
class ToastMessageService;
struct PlayerModel;

/// Loads the store, takes purchases, and brings the game up to date after them.
class StoreService : public Owner {
public:
    StoreService(StoreModel& store, const PlayerModel& player, const StoreServicePreconditions& preconditions,
                 StoreCheckout& checkout, PlayerService& players, InventoryService& inventory,
                 LocalResourcesResolverService& resources, ToastMessageService& toasts, RealMoneyStore& realMoneyStore,
                 MainStore& mainStore, TierStore& tierStore, CardsStoreUnit& cardsStore);

    void Initialize();

    /// The outcome arrives on `StoreModel::PurchaseCompleted`.
    Task<> Purchase(PurchaseRequest request);
    void RefreshLocalStoreOffer();
    /// Else a store that failed to load would stay empty for the rest of the run.
    void ReloadFailedStores();
    /// Redeems what the device's store charged for in an earlier run whose answer was lost; each one that the
    /// backend answers arrives on `StoreModel::PurchaseCompleted`.
    Task<> FinishUnfinishedPurchases();

private:
    void InitializeStoreUnits();
    void OnPurchaseCompleted(const PurchaseResult& result);
    Task<> UpdateAppAfterPurchase();

    StoreModel& _store;
    const PlayerModel& _player;
    const StoreServicePreconditions& _preconditions;
    StoreCheckout& _checkout;
    PlayerService& _players;
    InventoryService& _inventory;
    LocalResourcesResolverService& _resources;
    ToastMessageService& _toasts;
    const std::array<StoreUnit*, 4> _storeUnits;
    /// The last success, until the purchase-complete screen has shown it.
    std::optional<PurchaseResult> _queuedPurchaseResult;
    int _inventoryLoadsAtPurchase = 0;
};

} // namespace qd
