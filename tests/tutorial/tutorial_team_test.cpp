/*
 * Checks that a striker's or keeper's attributes come from the LevelStats entry of the asked
 * level, and that a flag decides whether Hype is passed on.
 */
#include <gtest/gtest.h>

#include "domain/cards/card_configuration.h"
#include "tutorial/match/session/tutorial_team.h"

namespace qd {
namespace {

TEST(TutorialCardUtils, TakesTheLevelsStatsAndHypeOnlyWhereTheMatchHasIt) {
    StrikerCardConfiguration striker;
    striker.CardId = 7;
    // Levels count from 1, so level 2 reads the second entry here and level 3 finds none.
    striker.LevelStats = {{.Power = 10, .Hype = 2, .HypeBonus = 1},
                          {.Power = 20, .Accuracy = 60, .Hype = 4, .HypeBonus = 3}};
    KeeperCardConfiguration keeper;
    keeper.LevelStats = {{.Power = 11, .Hype = 5, .HypeBonus = 2}};

    const auto withHype = TutorialCardUtils::GetStrikerCardAttributes(striker, 2, true);
    ASSERT_TRUE(withHype);
    EXPECT_EQ(withHype->Id, 7);
    EXPECT_EQ(withHype->Level, 2);
    EXPECT_EQ(withHype->Accuracy, 60);
    EXPECT_EQ(withHype->Power, 20);
    EXPECT_EQ(withHype->Hype, 4);
    EXPECT_EQ(withHype->HypeBonus, 3);
    EXPECT_EQ(TutorialCardUtils::GetStrikerCardAttributes(striker, 2, false)->Hype, 0);
    // Without the flag Hype drops to 0, but HypeBonus keeps the 3 of its level.
    EXPECT_EQ(TutorialCardUtils::GetStrikerCardAttributes(striker, 2, false)->HypeBonus, 3);
    EXPECT_FALSE(TutorialCardUtils::GetStrikerCardAttributes(striker, 3, true)) << "a level the card does not have";
    EXPECT_EQ(TutorialCardUtils::GetKeeperCardAttributes(keeper, 1, true)->Hype, 5);
    EXPECT_EQ(TutorialCardUtils::GetKeeperCardAttributes(keeper, 1, false)->Hype, 0);
}

} // namespace
} // namespace qd
