/*
 * Copies a fetched campaign configuration into the shared one and signals whether it brought
 * rewards.
 */
#pragma once

#include "domain/config/campaign_config.h"
#include "foundation/config/remote_configuration_fetcher.h"
#include "services/player/player_rewards_model.h"

namespace qd {

class CampaignConfigFetcher final : public RemoteConfigurationFetcher<CampaignConfig> {
public:
    CampaignConfigFetcher(RemoteConfigModel& model, CampaignConfig& config, PlayerRewardsModel& rewards)
        : RemoteConfigurationFetcher("campaignConfig", model, config), _rewards(rewards) {}

private:
    void ApplyConfiguration(const CampaignConfig& source, CampaignConfig& destination) override {
        destination = source;
        // Comes after the copy, because CampaignRewardService counts the configured rewards on
        // this signal. An empty list counts as not loaded.
        _rewards.CampaignRewardsLoaded.ForceSet(!source.Rewards.empty());
    }

    PlayerRewardsModel& _rewards;
};

} // namespace qd
