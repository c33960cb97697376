/*
 * Exercises the duel arithmetic without a running game: when a match is over, whose power counts
 * at a cell, and how powers and accuracy turn into a result. The random part runs on a fixed seed,
 * so its shares repeat.
 */
#include <gtest/gtest.h>

#include "domain/duel/duel_rules.h"
#include "platform/runtime/random.h"

namespace qd {
namespace {

using DuelRules::ShotPowers;

// A two-goal lead ends round 2 only after part 2: 2-0 is open at part 1, finished at part 2.
TEST(DuelRules, MatchEndsByRoundPartAndLead) {
    struct Case {
        int Round, Part, Score, Other;
        bool Finished;
    };
    for (const Case c : {Case{1, 2, 3, 0, false},
                         {2, 1, 2, 0, false},
                         {2, 2, 2, 0, true},
                         {2, 2, 2, 1, false},
                         {3, 1, 3, 1, true},
                         {3, 1, 1, 2, false},
                         {3, 2, 2, 2, false},
                         {5, 2, 4, 3, true}}) {
        EXPECT_EQ(DuelRules::IsMatchFinished(c.Round, c.Part, c.Score, c.Other), c.Finished)
            << c.Round << '.' << c.Part;
        EXPECT_EQ(DuelRules::IsMatchFinished(c.Round, c.Part, c.Other, c.Score), c.Finished)
            << c.Round << '.' << c.Part;
    }
}

TEST(DuelRules, CellsDecideWhosePowerCounts) {
    const auto against = [](int strikerCell) {
        return DuelRules::ResolveContest({30, 10}, HexagonGridUtils::GetPositionFromId(strikerCell),
                                         HexagonGridUtils::GetPositionFromId(8), {0, 1});
    };
    EXPECT_EQ(against(8), (ShotPowers{0, 10}));
    // Reflexes 0 and 1 of cell 8 reach cells 1 and 5, so both powers count at 5, while at 4 the
    // keeper's drops to 0.
    EXPECT_EQ(against(5), (ShotPowers{30, 10}));
    EXPECT_EQ(against(4), (ShotPowers{30, 0}));
    const GridPosition keeper = HexagonGridUtils::GetPositionFromId(8);
    EXPECT_EQ(DuelRules::ResolveContest({30, 10}, keeper + GridPosition{0.000005f, 0}, keeper, {}), (ShotPowers{0, 10}))
        << "a hair's breadth away is the keeper's own cell";
    // 30 of 40 is 0.75, and 0.75 of 70 is 52.5, which comes out as 53.
    EXPECT_EQ(DuelRules::ShotChance(against(5), 70), 53);
    EXPECT_EQ(DuelRules::ShotChance({0, 0}, 70), 0);
}

TEST(DuelRules, GoalsFollowThePowersAndOnlyNegativeAccuracyMisses) {
    Random random(1);
    const auto share = [&](ShotPowers powers, int accuracy, ShotResultType result) {
        int count = 0;
        for (int shot = 0; shot < 2000; ++shot)
            count += DuelRules::DecideShot(powers, accuracy, false, random) == result;
        return count / 2000.0;
    };
    EXPECT_EQ(share({0, 10}, -10, ShotResultType::Save), 1);
    EXPECT_EQ(share({30, 0}, 5, ShotResultType::Goal), 1);
    EXPECT_EQ(share({30, 0}, -10, ShotResultType::Miss), 1);
    // Accuracy 70 does not lower the share: it stays at 30 of 40.
    EXPECT_NEAR(share({30, 10}, 70, ShotResultType::Goal), 0.75, 0.03);
}

} // namespace
} // namespace qd
