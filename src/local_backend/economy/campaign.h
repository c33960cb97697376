#pragma once

#include "domain/config/campaign_config.h"
#include "local_backend/economy/economy_data.h"

namespace qd::server {

class Claims;
class Inventory;
class RemoteConfig;
class UserData;
class Wallet;

/// The fans ladder, as "campaignConfig" gives it.
class Campaign {
public:
    Campaign(const RemoteConfig& config, Wallet& wallet, Inventory& inventory, Claims& claims, UserData& userData)
        : _config(config), _wallet(wallet), _inventory(inventory), _claims(claims), _userData(userData) {}

    CampaignTierConfig TierOf(const std::string& player);
    /// Grants a reward once, if it is as the ladder has it and the player has the fans. Refusals are
    /// worded for the player.
    void Claim(const std::string& player, const CampaignRewardConfig& asked);

private:
    const RemoteConfig& _config;
    Wallet& _wallet;
    Inventory& _inventory;
    Claims& _claims;
    UserData& _userData;
};

} // namespace qd::server
