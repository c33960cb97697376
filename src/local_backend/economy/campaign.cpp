/*
 * Works out a player's place on the fans ladder and pays out its rewards. Both methods read the
 * configuration afresh at each call and compare it with the player's balance of fans. A claim
 * passes its checks first, is then recorded, and only after that is paid.
 */
#include "local_backend/economy/campaign.h"

#include <algorithm>

#include "local_backend/accounts/user_data.h"
#include "local_backend/core/refusal.h"
#include "local_backend/core/remote_config.h"
#include "local_backend/economy/claims.h"
#include "local_backend/economy/inventory.h"
#include "local_backend/economy/wallet.h"

namespace qd::server {
namespace {

constexpr auto ConfigKey = "campaignConfig";

} // namespace

CampaignTierConfig Campaign::TierOf(const std::string& player) {
    const int fans = _wallet.Balance(player, Currency::Fans);
    auto reached = _config.Get<CampaignConfig>(ConfigKey).TierFor(fans).value_or(CampaignTierConfig{});
    // A player below the first rung gets a default tier, raised here to 1.
    reached.Tier = std::max(reached.Tier, 1);
    return reached;
}

void Campaign::Claim(const std::string& player, const CampaignRewardConfig& asked) {
    // This is a copy of the rows, which keeps the iterator found below valid.
    const auto rewards = _config.Get<CampaignConfig>(ConfigKey).Rewards;
    const auto reward = std::ranges::find_if(rewards, [&](const CampaignRewardConfig& row) {
        // A row with a negative amount counts as 0, which is what a claim for an item asks for.
        return row.RewardId == asked.RewardId && row.ItemReward == asked.ItemReward &&
               std::max(row.Amount, 0) == asked.Amount;
    });
    Require(reward != rewards.end(), Reason::NotFound, "This reward does not exist");
    Require(_wallet.Balance(player, Currency::Fans) >= reward->Fans, Reason::Conflict,
            "You need more fans for this reward");
    // Record counts this claim too, so 1 means the first and a repeat gives 2.
    Require(_claims.Record(player, "campaign/" + reward->RewardId) == 1, Reason::Conflict,
            "You have already claimed this reward");

    if (reward->Amount > 0) _wallet.AddAll(player, {{reward->ItemReward, reward->Amount}});
    else _inventory.Grant(player, reward->ItemReward);
    _userData.RecordRewardClaim(player, reward->RewardId);
}

} // namespace qd::server
