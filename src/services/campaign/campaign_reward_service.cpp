/*
 * Claims campaign rewards at the backend and keeps the number of unclaimed ones current. A claim
 * awaits a cloud function; when it succeeds, the reward is marked as claimed and the local balance
 * is raised. The count is redone when the fans, the reward history or the loaded flag change.
 */
#include "services/campaign/campaign_reward_service.h"

#include "domain/player/currency_codes.h"
#include "domain/player/player_model.h"
#include "foundation/toasts/toast_message_service.h"
#include "services/player/player_rewards_model.h"
#include "services/player/player_rewards_service.h"
#include "services/store/store_exception.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("CampaignRewardService");

struct ClaimParameters {
    CampaignRewardConfig Reward;

    // ItemReward holds an item id or a currency code, and the amount decides which: with 0 it is
    // sent as ItemId, with 50 as CurrencyReward next to a CurrencyAmount of 50.
    void MapJson(JsonMap& map) {
        map("RewardId", Reward.RewardId);
        if (Reward.Amount <= 0) return map("ItemId", Reward.ItemReward);
        map("CurrencyReward", Reward.ItemReward);
        map("CurrencyAmount", Reward.Amount);
    }
};

struct ErrorResponse {
    std::string Error;

    void MapJson(JsonMap& map) { map.Required("Error", Error); }
};

// Gives nothing when parsing throws a JsonError, so an answer of another shape ends the claim
// without a toast.
std::optional<std::string> RefusalText(const std::string& functionResult) {
    try {
        return FromJsonText<ErrorResponse>(functionResult).Error;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace

void CampaignRewardService::Initialize() {
    _player.Fans.Subscribe(*this, &CampaignRewardService::CountUnclaimedRewards);
    _player.RewardHistory.Subscribe(*this, &CampaignRewardService::CountUnclaimedRewards);
    _model.CampaignRewardsLoaded.Subscribe(*this, &CampaignRewardService::CountUnclaimedRewards);
}

Task<bool> CampaignRewardService::ClaimCampaignReward(CampaignRewardConfig reward) {
    const auto answer =
        co_await _backend.ExecuteCloudFunction("ClaimCampaignReward", ToJsonText(ClaimParameters{reward}));
    // Any text in the result counts as a refusal; a granted claim answers with an empty one.
    if (answer && !answer->FunctionResult.empty()) {
        if (const auto refusal = RefusalText(answer->FunctionResult)) _toasts.ShowNew(*refusal);
        co_return false;
    }
    // A failed call also gets here, since it has no answer to look into above, and is logged as an
    // error.
    const bool claimed = LogOutcome(Log, answer, "Player reward claimed " + reward.RewardId,
                                    "Error while claiming reward: ", LogLevel::Debug)
                             .has_value();
    _model.ClaimingInProgress.Set(false);
    if (!claimed) co_return false;
    _rewards.MarkRewardAsClaimed(reward.RewardId);
    AddCurrency(reward);
    co_return true;
}

void CampaignRewardService::CountUnclaimedRewards() {
    // Until the rewards have loaded the count keeps its value, rather than dropping to 0 for an
    // empty list.
    if (!_model.CampaignRewardsLoaded.Value()) return;
    const auto isClaimable = [this](const CampaignRewardConfig& reward) {
        // The bound is inclusive: a reward at 100 fans counts with 100 fans, not with 99.
        return reward.Fans <= _player.Fans.Value() && !_rewards.IsClaimed(reward.RewardId);
    };
    _model.UnclaimedCapaignRewardCount.Set(static_cast<int>(std::ranges::count_if(_config.Rewards, isClaimable)));
}

void CampaignRewardService::AddCurrency(const CampaignRewardConfig& reward) {
    // Raises the local balance without asking the backend again: 120 coins and a reward of 50
    // become 170.
    const auto add = [&](Property<int>& balance) { balance.Set(balance.Value() + reward.Amount); };
    const auto currency = ParseCurrencyCode(reward.ItemReward);
    if (!currency) Log.Error(StoreException::InvalidCurrencyCode(reward.ItemReward).Description());
    else if (currency == Currency::GlintCoins) add(_player.GlintCoins);
    else if (currency == Currency::GlintGems) add(_player.Gems);
    else if (currency == Currency::Energy) add(_player.Energy);
}

} // namespace qd
