#pragma once

#include "services/store/store_product.h"

namespace qd {

class ITimeProvider;
class StoreProductCreatorService;
struct PlayerModel;
struct StoreItem;

/// Decides which of a store's products this player sees now, and in what state.
class StoreUnitHelper {
public:
    StoreUnitHelper(const StoreProductCreatorService& creator, const PlayerModel& player, ITimeProvider& time)
        : _creator(creator), _player(player), _time(time) {}

    StoreProducts CreateStoreProducts(const std::vector<StoreItem>& items, const std::string& storeId) const;
    /// Drops expired offers and one-time offers that were bought, and brings recharge states up to date.
    StoreProducts RefreshProducts(const StoreProducts& products) const;

private:
    bool HasExpired(const GenericStoreProduct& product) const;
    bool IsBoughtOneTimeOffer(const GenericStoreProduct& product) const;
    std::optional<RechargeState> ComputeRechargeState(const GenericStoreProduct& product) const;

    const StoreProductCreatorService& _creator;
    const PlayerModel& _player;
    ITimeProvider& _time;
};

} // namespace qd
