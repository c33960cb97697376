#pragma once

#include "platform/runtime/property.h"

namespace qd {

struct PlayerRewardsModel {
    Property<bool> ClaimingInProgress;
    /// Whether the campaign has any rewards; published again with each new configuration.
    Property<bool> CampaignRewardsLoaded;
    Property<int> UnclaimedCapaignRewardCount;
};

} // namespace qd
