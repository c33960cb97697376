#pragma once

#include "dashboard_pages/campaign/campaign_steps.h"
#include "foundation/presenters/ui_models.h"

namespace qd {

struct RewardClaimedEvent {
    qd::Currency Currency;
    int Amount = 0;
};

struct CampaignPageModel : PageModel {
    /// The highest step first.
    Property<std::vector<CampaignStep>> CampaignSteps;
    /// The lowest step that is still open, where the page starts.
    int UnreachedStepIndex = 0;
    Property<bool> ClaimingInProgress;

    Command<> ClosePage;
    /// By the reward's id.
    Command<std::string> ClaimReward;
    /// A reward of some currency was granted.
    Command<RewardClaimedEvent> OnRewardClaimed;
};

} // namespace qd
