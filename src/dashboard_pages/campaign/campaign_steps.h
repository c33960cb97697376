#pragma once

#include <functional>
#include <variant>

#include "domain/config/campaign_config.h"

namespace qd {

struct RewardStep {
    CampaignRewardConfig Reward;
    bool RewardClaimed = false;
};

/// One rung of the ladder: a tier or a reward.
struct CampaignStep {
    int Fans = 0;
    qd::League League = League::Talent;
    std::variant<CampaignTierConfig, RewardStep> Content;
    bool Reached = false;
    /// How far the player has come from the step below: under 0 before it, 1 and more once reached.
    float Progress = 1;

    /// Whether something is left to reach or to claim.
    bool IsOpen() const;
};

/// The highest step first; at equal fans a tier stands above a reward.
std::vector<CampaignStep> BuildCampaignSteps(const CampaignConfig& config, int playerFans,
                                             const std::function<bool(const std::string& rewardId)>& isClaimed);

/// The fans between which a tier lies.
struct TierSpan {
    int Start = 0;
    /// Nothing at the top of the ladder.
    std::optional<int> End;

    static TierSpan Around(const CampaignConfig& config, int fans);
    /// Whether a rise from `previous` to `next` fans reaches a higher tier's start. The top of the ladder has none,
    /// and so a rise into it is no change.
    static bool RaisesTheNextStart(const CampaignConfig& config, int previous, int next);
    /// From 0 to 1; full at the top of the ladder.
    float FillAt(int fans) const;
};

} // namespace qd
