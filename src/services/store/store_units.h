#pragma once

#include "platform/services/hosted/hosted_backend.h"
#include "services/store/store_model.h"

namespace qd {

class PlatformPurchasingService;
class StoreUnitHelper;
struct PlayerModel;

/// Fills one list of `StoreModel`.
class StoreUnit {
public:
    virtual ~StoreUnit() = default;

    virtual void InitializeStoreUnit() = 0;
    /// Brings the list up to date with the clock and the purchase history, without asking the backend.
    virtual void RefreshStoreOffer() = 0;
    /// Asks the backend again when the last load failed.
    virtual void ReloadIfFailed() {}
};

/// A unit whose products are a store of the hosted backend. A failed load leaves its list as it was, until the store
/// is opened again.
class PlayFabStoreUnit : public StoreUnit, public Owner {
public:
    void InitializeStoreUnit() override { Load(); }
    void RefreshStoreOffer() final;
    void ReloadIfFailed() final;

protected:
    PlayFabStoreUnit(std::string name, Property<StoreProducts>& products, const StoreUnitHelper& helper,
                     IHostedBackend& backend)
        : _name(std::move(name)), _products(products), _helper(helper), _backend(backend) {}

    Task<> Load();

private:
    virtual std::string StoreUnitPlayFabId() const = 0;
    virtual void OnLoaded(const std::vector<StoreItem>& items);

    const std::string _name;
    Property<StoreProducts>& _products;
    const StoreUnitHelper& _helper;
    IHostedBackend& _backend;
    bool _loadFailed = false;
};

class MainStore final : public PlayFabStoreUnit {
public:
    MainStore(StoreModel& store, const StoreUnitHelper& helper, IHostedBackend& backend)
        : PlayFabStoreUnit("MainStore", store.MainStoreProducts, helper, backend) {}

private:
    std::string StoreUnitPlayFabId() const override { return "MainStore"; }
};

/// Follows the player's tier.
class TierStore final : public PlayFabStoreUnit {
public:
    TierStore(StoreModel& store, const PlayerModel& player, const StoreUnitHelper& helper, IHostedBackend& backend)
        : PlayFabStoreUnit("TierStore", store.TierStoreProducts, helper, backend), _player(player) {}

    /// From then on it loads the store of each new tier.
    void InitializeStoreUnit() override;

private:
    std::string StoreUnitPlayFabId() const override;

    const PlayerModel& _player;
};

class RealMoneyStore final : public PlayFabStoreUnit {
public:
    RealMoneyStore(StoreModel& store, PlatformPurchasingService& purchasing, const StoreUnitHelper& helper,
                   IHostedBackend& backend)
        : PlayFabStoreUnit("RealMoney", store.RealMoneyStoreProducts, helper, backend), _purchasing(purchasing) {}

private:
    std::string StoreUnitPlayFabId() const override;
    void OnLoaded(const std::vector<StoreItem>& items) override;

    PlatformPurchasingService& _purchasing;
};

} // namespace qd
