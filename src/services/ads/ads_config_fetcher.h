#pragma once

#include "domain/config/config_records.h"
#include "domain/preconditions/preconditions.h"
#include "foundation/config/remote_configuration_fetcher.h"

namespace qd {

/// Lets the ads start once the first fetch has answered, whatever it brought.
class AdsConfigFetcher final : public RemoteConfigurationFetcher<AdsConfig> {
public:
    AdsConfigFetcher(RemoteConfigModel& model, AdsConfig& config, AdsPreconditions& gate)
        : RemoteConfigurationFetcher("adsConfig", model, config), _gate(gate) {}

private:
    void OnRemoteConfigurationApplied() override { _gate.AdsConfig.Set(&_configuration); }
    void OnRemoteConfigurationNotAvailable() override { OnRemoteConfigurationApplied(); }

    AdsPreconditions& _gate;
};

} // namespace qd
