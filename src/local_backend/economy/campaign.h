#pragma once

#include "local_backend/economy/economy_data.h"

namespace qd::server {

class Claims;
class Inventory;
class RemoteConfig;
class UserData;
class Wallet;

struct CampaignTier {
    int Tier = 1;
    int Fans = 0;
    int Win = 0;
    int Loss = 0;

    void MapJson(JsonMap& map);
};

struct CampaignReward {
    std::string RewardId;
    /// A currency code, or an item id when the amount is 0.
    std::string Reward;
    int Amount = 0;
    int Fans = 0;

    void MapJson(JsonMap& map);
};

/// The fans ladder, as "campaignConfig" gives it.
class Campaign {
public:
    Campaign(const RemoteConfig& config, Wallet& wallet, Inventory& inventory, Claims& claims, UserData& userData)
        : _config(config), _wallet(wallet), _inventory(inventory), _claims(claims), _userData(userData) {}

    CampaignTier TierOf(const std::string& player);
    /// Grants a reward once, if it is as the ladder has it and the player has the fans. Refusals are
    /// worded for the player.
    void Claim(const std::string& player, const CampaignReward& asked);

private:
    const RemoteConfig& _config;
    Wallet& _wallet;
    Inventory& _inventory;
    Claims& _claims;
    UserData& _userData;
};

} // namespace qd::server
