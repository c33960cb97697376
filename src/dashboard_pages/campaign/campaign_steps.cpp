/*
 * Computes the campaign ladder and the player's place between two tiers, from configuration and a
 * number of fans alone. Tiers and rewards are merged into one list sorted by fans, then each
 * step's progress is measured from the step beneath it. TierSpan answers the narrower question of
 * the fans bar, with tiers only, and shares the progress formula.
 */
#include "dashboard_pages/campaign/campaign_steps.h"

#include <map>

namespace qd {
namespace {

// Takes the tier with the most fans not above `fans`, in whatever order the tiers stand; at equal
// fans the later one wins. With tiers at 0, 100 and 300, a reward at 250 gets the league of 100.
// Below the lowest tier it is Talent.
League LeagueAt(const CampaignConfig& config, int fans) {
    const CampaignTierConfig* highest = nullptr;
    for (const CampaignTierConfig& tier : config.Tiers)
        if (tier.Fans <= fans && (!highest || tier.Fans >= highest->Fans)) highest = &tier;
    return highest ? highest->League : League::Talent;
}

// Not clamped: from 100 to 200, 150 fans give 0.5, 50 give -0.5 and 250 give 1.5. Callers that
// need 0 to 1 must clamp.
float ProgressBetween(int start, int end, int fans) {
    // Two steps at the same fans would divide by zero: full when reached, else empty.
    if (start == end) return fans >= end ? 1.0f : -1.0f;
    return static_cast<float>(fans - start) / static_cast<float>(end - start);
}

} // namespace

bool CampaignStep::IsOpen() const {
    const auto* const reward = std::get_if<RewardStep>(&Content);
    return !Reached || (reward && !reward->RewardClaimed);
}

std::vector<CampaignStep> BuildCampaignSteps(const CampaignConfig& config, int playerFans,
                                             const std::function<bool(const std::string&)>& isClaimed) {
    // A multimap keeps equal keys in the order of insertion, so the tiers have to go in before the
    // rewards to stand above them.
    std::multimap<int, CampaignStep, std::greater<>> byFans;
    for (const CampaignTierConfig& tier : config.Tiers) byFans.insert({tier.Fans, {tier.Fans, tier.League, tier}});
    for (const CampaignRewardConfig& reward : config.Rewards) {
        const RewardStep content{reward, isClaimed(reward.RewardId)};
        byFans.insert({reward.Fans, {reward.Fans, LeagueAt(config, reward.Fans), content}});
    }

    std::vector<CampaignStep> steps;
    for (auto& [fans, step] : byFans) {
        // A step's start is known only once the step below it comes up, so progress is filled in
        // one turn late. For steps at 200 and 100 and 150 fans, 200 gets 0.5, and the lowest step
        // keeps its default of 1.
        if (!steps.empty()) steps.back().Progress = ProgressBetween(fans, steps.back().Fans, playerFans);
        step.Reached = playerFans >= fans;
        steps.push_back(std::move(step));
    }
    return steps;
}

// Relies on tiers sorted by rising fans: each one reached overwrites Start, and the first one
// beyond becomes End. For tiers at 0, 100 and 300, 150 fans give 100 to 300, and 300 fans give a
// Start of 300 without an End.
TierSpan TierSpan::Around(const CampaignConfig& config, int fans) {
    TierSpan range;
    for (const CampaignTierConfig& tier : config.Tiers) {
        if (tier.Fans <= fans) range.Start = tier.Fans;
        else if (!range.End) range.End = tier.Fans;
    }
    return range;
}

// With tiers at 0, 100 and 300, going from 50 to 150 compares 100 with 300 and is true; going from
// 150 to 350 compares 300 with 0 and is false.
bool TierSpan::RaisesTheNextStart(const CampaignConfig& config, int previous, int next) {
    return Around(config, previous).End.value_or(0) < Around(config, next).End.value_or(0);
}

float TierSpan::FillAt(int fans) const {
    return End ? std::clamp(ProgressBetween(Start, *End, fans), 0.0f, 1.0f) : 1.0f;
}

} // namespace qd
