/*
 * Builds the campaign ladder from the configuration, the player's fans and the claimed rewards,
 * and carries a claim from the page to the reward service and back. The reward history drives the
 * building of steps, while the model's commands drive closing and claiming. A flag in the model
 * keeps claims from overlapping.
 */
#include "dashboard_pages/campaign/campaign_page_controller.h"

#include "dashboard/navigation/dashboard_navigation_model.h"
#include "domain/player/currency_codes.h"
#include "domain/player/player_model.h"
#include "foundation/logging/logger.h"
#include "services/campaign/campaign_reward_service.h"
#include "services/player/player_rewards_service.h"

namespace qd {
namespace {
const Logger Log = Logging::GetLog("CampaignPageController");
}

void CampaignPageController::Initialize() {
    _navigation.IsAt(DashboardNavigationPath::Campaign).Mirror(*this, _model.Active);
    _model.ClosePage.Subscribe(*this,
                               [this] { _navigation.Navigate.Execute(DashboardNavigationTrigger::ReturnToHome); });
    _model.ClaimReward.Subscribe(*this, &CampaignPageController::HandleClaimReward);
    _player.RewardHistory.Subscribe(*this, &CampaignPageController::LoadCampaignSteps);
}

void CampaignPageController::LoadCampaignSteps() {
    auto steps = BuildCampaignSteps(_config, _player.Fans.Value(),
                                    [this](const std::string& rewardId) { return _history.IsClaimed(rewardId); });
    // The steps run from highest to lowest, so the last open one found is the lowest. With tiers
    // at 300, 200 and 100 and 150 fans, 0 and then 1 is written, and 1 stays. The index is written
    // before the list, because the presenter reads it while handling the new list.
    for (int index = 0; index < std::ssize(steps); ++index)
        if (steps[index].IsOpen()) _model.UnreachedStepIndex = index;
    _model.CampaignSteps.Set(std::move(steps));
}

Task<> CampaignPageController::HandleClaimReward(std::string rewardId) {
    if (_model.ClaimingInProgress.Value()) co_return;
    const auto found = std::ranges::find(_config.Rewards, rewardId, &CampaignRewardConfig::RewardId);
    if (found == _config.Rewards.end()) co_return Log.Error("Reward not found: {}", rewardId);
    // A copy, since a new configuration may arrive during the claim.
    const CampaignRewardConfig reward = *found;

    // Raised before the first suspension, so a claim that arrives during the wait ends at the
    // check above.
    _model.ClaimingInProgress.Set(true);
    const bool granted = co_await _rewards.ClaimCampaignReward(reward);
    _model.ClaimingInProgress.Set(false);
    // Only a granted claim: coins flying into the bar after a refusal would report it as a success.
    if (const auto currency = ParseCurrencyCode(reward.ItemReward); granted && currency)
        _model.OnRewardClaimed.Execute({*currency, reward.Amount});
}

} // namespace qd
