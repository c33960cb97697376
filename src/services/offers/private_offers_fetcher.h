/*
 * Loads the private offers under their remote key and opens the gate that the controller waits for
 * once a remote value is applied.
 */
#pragma once

#include "foundation/config/remote_configuration_fetcher.h"
#include "services/offers/private_offers_config.h"
#include "services/offers/private_offers_model.h"

namespace qd {

class PrivateOffersFetcher final : public RemoteConfigurationFetcher<PrivateOffersRemoteConfig> {
public:
    PrivateOffersFetcher(RemoteConfigModel& model, PrivateOffersRemoteConfig& config, PrivateOffersPreconditions& gate)
        : RemoteConfigurationFetcher("privateOffersConfig", model, config, "PrivateOffersFetcher"), _gate(gate) {}

private:
    // Hands over a pointer, not a copy, so the configuration must outlive the gate's readers.
    void OnRemoteConfigurationApplied() override { _gate.FetchedPrivateOffersRemoteConfig.Set(&_configuration); }

    PrivateOffersPreconditions& _gate;
};

} // namespace qd
