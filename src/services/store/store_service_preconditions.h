/*
 * Joins what the store waits for into one observable: player data, catalog, remote config and the
 * player's tier.
 */
#pragma once

#include "domain/preconditions/preconditions.h"
#include "foundation/config/remote_config_model.h"

namespace qd {

class StoreServicePreconditions {
public:
    StoreServicePreconditions(const PlayerDataUsingPreconditions& playerData,
                              const EntityCreatingServicePreconditions& catalog, const RemoteConfigModel& remoteConfig)
        : _playerData(playerData), _catalog(catalog), _remoteConfig(remoteConfig) {}

    // Starts without a value from this class: other code has to set it once the tier is
    // calculated, as AllSatisfy counts it among its conditions.
    Property<bool> CalculatedTierForPlayer;

    Observable<bool> AllSatisfy() const {
        return AllOf(_playerData.AllSatisfy(), _catalog.AllSatisfy(), _remoteConfig.RemoteConfigInitialized,
                     CalculatedTierForPlayer);
    }

private:
    const PlayerDataUsingPreconditions& _playerData;
    const EntityCreatingServicePreconditions& _catalog;
    const RemoteConfigModel& _remoteConfig;
};

} // namespace qd
