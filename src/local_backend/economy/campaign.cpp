#include "local_backend/economy/campaign.h"

#include <algorithm>

#include "local_backend/accounts/user_data.h"
#include "local_backend/core/refusal.h"
#include "local_backend/core/remote_config.h"
#include "local_backend/economy/catalog.h"
#include "local_backend/economy/claims.h"
#include "local_backend/economy/inventory.h"
#include "local_backend/economy/wallet.h"

namespace qd::server {
namespace {

constexpr auto ConfigKey = "campaignConfig";

struct Ladder {
    std::vector<CampaignTier> Tiers;
    std::vector<CampaignReward> Rewards;

    void MapJson(JsonMap& map) {
        map("tiers", Tiers);
        map("rewards", Rewards);
    }
};

} // namespace

void CampaignTier::MapJson(JsonMap& map) {
    map("tier", Tier);
    map("fans", Fans);
    map("win", Win);
    map("loss", Loss);
}

void CampaignReward::MapJson(JsonMap& map) {
    map("rewardId", RewardId);
    map("reward", Reward);
    map("amount", Amount);
    map("fans", Fans);
}

CampaignTier Campaign::TierOf(const std::string& player) {
    const int fans = _wallet.Balance(player, Currency::Fans);
    CampaignTier reached;
    for (const CampaignTier& tier : _config.Get<Ladder>(ConfigKey).Tiers) {
        if (tier.Tier <= Catalog::HighestTier && tier.Fans <= fans) reached = tier;
    }
    reached.Tier = std::max(reached.Tier, 1);
    return reached;
}

void Campaign::Claim(const std::string& player, const CampaignReward& asked) {
    const auto rewards = _config.Get<Ladder>(ConfigKey).Rewards;
    const auto reward = std::ranges::find_if(rewards, [&](const CampaignReward& row) {
        return row.RewardId == asked.RewardId && row.Reward == asked.Reward && std::max(row.Amount, 0) == asked.Amount;
    });
    Require(reward != rewards.end(), Reason::NotFound, "This reward does not exist");
    Require(_wallet.Balance(player, Currency::Fans) >= reward->Fans, Reason::Conflict,
            "You need more fans for this reward");
    Require(_claims.Record(player, "campaign/" + reward->RewardId) == 1, Reason::Conflict,
            "You have already claimed this reward");

    if (reward->Amount > 0) _wallet.AddAll(player, {{reward->Reward, reward->Amount}});
    else _inventory.Grant(player, reward->Reward);
    _userData.RecordRewardClaim(player, reward->RewardId);
}

} // namespace qd::server
