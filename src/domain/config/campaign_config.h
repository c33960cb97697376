#pragma once

#include "foundation/records/enums.h"
#include "platform/runtime/json.h"

namespace qd {

struct CampaignTierConfig {
    int Tier = 0;
    /// Where the tier begins.
    int Fans = 0;
    qd::League League = League::Talent;
    /// The fans that a duel brings or takes; the loss is also what it costs to enter.
    int Win = 0;
    int Loss = 0;

    void MapJson(JsonMap& map) {
        map("tier", Tier);
        map("fans", Fans);
        map("league", League);
        map("win", Win);
        map("loss", Loss);
    }
};

struct CampaignRewardConfig {
    int Fans = 0;
    std::string RewardId;
    /// An image address.
    std::string Icon;
    /// A currency code, or without an amount a catalog item id.
    std::string ItemReward;
    int Amount = 0;

    void MapJson(JsonMap& map) {
        map("fans", Fans);
        map("rewardId", RewardId);
        map("icon", Icon);
        map("reward", ItemReward);
        map("amount", Amount);
    }
};

/// The fans ladder.
struct CampaignConfig {
    /// A tier above this one only marks where the ladder ends.
    static constexpr int HighestTier = 10;

    /// By ascending fans.
    std::vector<CampaignTierConfig> Tiers;
    std::vector<CampaignRewardConfig> Rewards;

    /// Nothing below the first tier.
    std::optional<CampaignTierConfig> TierFor(int fans) const {
        std::optional<CampaignTierConfig> reached;
        for (const CampaignTierConfig& tier : Tiers)
            if (tier.Tier <= HighestTier && tier.Fans <= fans) reached = tier;
        return reached;
    }

    void MapJson(JsonMap& map) {
        map("tiers", Tiers);
        map("rewards", Rewards);
    }
};

} // namespace qd
