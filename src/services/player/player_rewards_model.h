#pragma once

#include "platform/runtime/property.h"
#include "platform/services/hosted/hosted_records.h"

namespace qd {

struct PlayerRewardsModel {
    /// The reward for signing in with the social network.
    std::string LoginRewardId = "FacebookLoginReward";
    /// The item offered as that reward; none until its store has loaded.
    Property<std::optional<StoreItem>> LoginReward;
    Property<bool> ClaimingInProgress;
    /// Whether the campaign has any rewards; published again with each new configuration.
    Property<bool> CampaignRewardsLoaded;
    Property<int> UnclaimedCapaignRewardCount;
};

} // namespace qd
