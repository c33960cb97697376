/*
 * Covers what is kept about a player: teams and the cards in them, the shown name, purchase
 * records, statistics, and the conditions that must hold before the inventory loads. Card id 0 is
 * a real card, so several tests check that an empty place is never confused with it.
 */
#include <gtest/gtest.h>

#include "domain/player/player_model.h"
#include "domain/player/player_statistics.h"
#include "domain/preconditions/preconditions.h"
#include "domain/teams/teams_model.h"

namespace qd {
namespace {

TEST(Teams, CardZeroIsACardAndAnEmptyPositionIsNull) {
    const std::string stored = R"({"Teams":[{"TeamKey":"Career","FirstStrikerId":null,"SecondStrikerId":null,)"
                               R"("ThirdStrikerId":132,"KeeperId":0}]})";
    const auto preferences = FromJsonText<TeamPreferences>(stored);
    // Writing must give back the stored text exactly, with empty positions as null and the keeper
    // as 0.
    EXPECT_EQ(ToJsonText(preferences), stored);

    Team& team = *preferences.Teams.at(0);
    // Empty positions are skipped, and the keeper comes first although it is stored last.
    EXPECT_EQ(team.AllPlayers(), (std::vector{0, 132}));
    team.Assign(TeamPosition::FirstStriker, 130);
    EXPECT_FALSE(team.FullyAssigned());
    team.Assign(TeamPosition::SecondStriker, 131);
    EXPECT_TRUE(team.FullyAssigned());
    team.Remove(TeamPosition::Keeper);
    EXPECT_FALSE(team.Contains(0));
    // A null entry in the list is dropped on reading, so later code does not meet a null team.
    EXPECT_TRUE(FromJsonText<TeamPreferences>(R"({"Teams": [null]})").Teams.empty());
}

TEST(Teams, APositionOutsideTheLineUpChangesNothing) {
    Team team{.TeamKey = "Career", .KeeperId = 0};
    const auto outside = static_cast<TeamPosition>(4);
    team.Assign(outside, 130);
    // Assign and Remove ignore a position they do not know, but CardFor has no answer to give and
    // throws.
    team.Remove(outside);
    EXPECT_EQ(team.AllPlayers(), (std::vector{0}));
    EXPECT_THROW(team.CardFor(outside), std::out_of_range);
}

TEST(Teams, ACardsPlaceIsInTheFirstTeamThatHoldsIt) {
    TeamsModel teams;
    const PlayerModel player;
    teams.AllTeams.Set({std::make_shared<Team>(Team{.TeamKey = "a", .SecondStrikerId = 5}),
                        std::make_shared<Team>(Team{.TeamKey = "b", .FirstStrikerId = 5})});
    const TeamPositionAssignmentComputer computer(teams, player);
    EXPECT_EQ(computer.ComputeFor(5)->TeamKey, "a");
    EXPECT_EQ(computer.ComputeFor(5)->Position, TeamPosition::SecondStriker);
    // Both teams have empty positions, and none of them may pass for card 0.
    EXPECT_FALSE(computer.ComputeFor(0));
}

TEST(Player, TheNameFallsBackOnTheId) {
    PlayerModel player;
    EXPECT_EQ(player.GetPlayerName(), "PLAYER");
    player.PlayerId.Set("A1");
    EXPECT_EQ(player.GetPlayerName(), "Guest A1");
    player.DisplayName.Set("Mara");
    EXPECT_EQ(player.GetPlayerName(), "Mara");
}

TEST(Player, AnOldPurchaseRecordGetsItsDefaults) {
    const auto record =
        FromJsonText<PurchaseRecord>(R"({"purchaseGroupId": "g", "purchaseDateTime": "2027-01-06 08:30:00"})");
    // The missing record id becomes empty and the quantity 1.
    EXPECT_EQ(ToJsonText(record),
              R"({"purchaseGroupId":"g","purchaseDateTime":"2027-01-06 08:30:00","purchaseRecordId":"","quantity":1})");
}

TEST(Player, StatisticsAnnounceTheStartAndEachChange) {
    PlayerStatistics statistics;
    int updates = 0;
    statistics.PlayerStatisticUpdated.Subscribe(statistics, [&] { ++updates; });
    statistics.Initialize();
    EXPECT_EQ(updates, 1);
    statistics.PacksOpened.Set(4);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(statistics.PlayerStatisticByString("PacksOpened"), 4);
    // Names match by exact case, and an unknown one gives an empty result.
    EXPECT_FALSE(statistics.PlayerStatisticByString("packsOpened"));
}

TEST(Preconditions, TheInventoryWaitsForAllThreeAndOpensAgainAtTheNextSignIn) {
    EntityCreatingServicePreconditions catalog;
    InventoryServicePreconditions gate(catalog);
    Owner owner;
    int openings = 0;
    gate.AllSatisfy().Subscribe(owner, [&] { ++openings; });

    gate.PlayFabLoginResult.Set(std::make_shared<LoginResult>());
    catalog.CatalogItemsFetched.Set(true);
    EXPECT_EQ(openings, 0);
    gate.DynamicUnlockingConfigsProcessed.Set(true);
    // Setting a flag to true again while the gate is open does not open it once more.
    catalog.CatalogItemsFetched.Set(true);
    EXPECT_EQ(openings, 1);
    // A new login result is a new value, so the gate opens again although both flags have stayed
    // true.
    gate.PlayFabLoginResult.Set(std::make_shared<LoginResult>());
    EXPECT_EQ(openings, 2);
    // Waiting on conditions that already hold is done at once.
    EXPECT_TRUE(gate.AllSatisfy().Wait(owner).IsDone());
}

} // namespace
} // namespace qd
