/*
 * Checks the arithmetic of the campaign ladder. One part builds the list of steps, tiers and
 * rewards together, and tests their order, progress and state; the other tests how TierSpan places
 * a number of fans between two tier starts.
 */
#include <gmock/gmock.h>

#include "dashboard_pages/campaign/campaign_steps.h"

namespace qd {
namespace {

using testing::ElementsAre;

const std::vector<CampaignTierConfig> Tiers{{1, 0}, {2, 100, League::Pro}, {3, 300, League::Hero}};

// Puts one reward among the three tiers, which gives four steps. The claimed flag is the answer
// for whichever reward is asked about.
std::vector<CampaignStep> StepsWithRewardAt(int rewardFans, int playerFans, bool claimed = false) {
    return BuildCampaignSteps({Tiers, {{rewardFans, "reward"}}}, playerFans, [=](const auto&) { return claimed; });
}

// Takes data members as well as member functions, since std::invoke handles both. The reference is
// stripped from the result type because a vector cannot hold references.
template <class Projection>
auto Each(const std::vector<CampaignStep>& steps, Projection projection) {
    std::vector<std::remove_cvref_t<std::invoke_result_t<Projection, CampaignStep>>> values;
    for (const CampaignStep& step : steps) values.push_back(std::invoke(projection, step));
    return values;
}

TEST(CampaignSteps, RunFromTheTopAndMeasureTheWayFromTheStepBelow) {
    const auto steps = StepsWithRewardAt(200, 150);
    EXPECT_THAT(Each(steps, &CampaignStep::Fans), ElementsAre(300, 200, 100, 0));
    // With 150 fans, the step at 200 is (150 - 100) / (200 - 100) = 0.5 and the one at 300 is (150
    // - 200) / (300 - 200) = -0.5. Passed steps go beyond 1, and the bottom step, with nothing
    // below it, is 1.
    EXPECT_THAT(Each(steps, &CampaignStep::Progress), ElementsAre(-0.5f, 0.5f, 1.5f, 1.0f));
    EXPECT_THAT(Each(steps, &CampaignStep::IsOpen), ElementsAre(true, true, false, false));
    EXPECT_EQ(steps[1].League, League::Pro);

    // A reward that has been reached stays open until it is claimed.
    EXPECT_TRUE(StepsWithRewardAt(200, 200)[1].IsOpen());
    EXPECT_FALSE(StepsWithRewardAt(200, 200, true)[1].IsOpen());
}

TEST(CampaignSteps, ATierStandsAboveARewardOfTheSameFans) {
    const auto steps = StepsWithRewardAt(300, 299);
    EXPECT_TRUE(std::holds_alternative<RewardStep>(steps[1].Content));
    EXPECT_EQ(steps[1].League, League::Hero);
    // Tier and reward both stand at 300, so no distance lies between them to divide by. Progress
    // is still negative at 299 and exactly 1 at 300.
    EXPECT_LT(steps[0].Progress, 0);
    EXPECT_EQ(StepsWithRewardAt(300, 300)[0].Progress, 1);
}

TEST(TierSpan, FillsWithinTheTierAndStaysFullAtTheTop) {
    // At 250 fans the span runs from 100 to 300, so the fill is 150 / 200 = 0.75. At 100 the next
    // tier has begun and the fill is back to 0.
    for (const auto& [fans, fill] : {std::pair{0, 0.0f}, {100, 0.0f}, {250, 0.75f}, {300, 1.0f}, {9000, 1.0f}})
        EXPECT_EQ(TierSpan::Around({Tiers}, fans).FillAt(fans), fill) << fans;
}

TEST(TierSpan, ARiseChangesTierOnlyWhenTheNextStartRises) {
    const CampaignConfig ladder{{{1, 0}, {2, 100}, {3, 300}, {4, 600}}};
    const CampaignConfig topAt300{Tiers};
    const struct {
        const CampaignConfig& Ladder;
        int Previous;
        int Next;
        bool Changes;
    } cases[]{
        {ladder, 150, 350, true},  {ladder, 120, 250, false}, {ladder, 0, 100, true},      {ladder, 99, 100, true},
        {ladder, 100, 299, false}, {ladder, 350, 700, false}, {topAt300, 150, 350, false}, {topAt300, 50, 150, true},
    };
    // From 150 to 350 on the ladder the next start rises from 300 to 600. With the top at 300 the
    // same rise leaves it at 300, so nothing changes.
    for (const auto& [config, previous, next, changes] : cases)
        EXPECT_EQ(TierSpan::RaisesTheNextStart(config, previous, next), changes) << previous << " to " << next;
}

} // namespace
} // namespace qd
