#include <gtest/gtest.h>

#include "domain/cards/card_configurations.h"
#include "domain/cards/card_stats_creator_service.h"
#include "domain/cards/cards_sorter.h"
#include "domain/cards/game_card_creator_service.h"
#include "domain/cards/game_card_getter_service.h"
#include "domain/cards/inventory_model.h"
#include "foundation/errors/service_exception.h"
#include "platform/runtime/json.h"
#include "support/simulation.h"

namespace qd {
namespace {

constexpr int KeeperId = 0;
constexpr int StrikerId = 7;

/// At level n the striker has power 10n, the keeper n reflexes, and reaching it takes n + 1 copies.
CardConfigurations TwoCards() {
    CardConfigurations cards;
    auto& striker = cards.Strikers.emplace_back();
    striker.CardId = StrikerId;
    striker.PlayfabId = "Striker_7";
    striker.PlayerImageAddress = "home";
    striker.OpponentImageAddress = "away";
    auto& keeper = cards.Keepers.emplace_back();
    keeper.PlayfabId = "Keeper_0";
    for (int level = 1; level <= GameCard::MaxLevel; ++level) {
        striker.LevelStats.push_back({.Power = 10 * level, .Accuracy = 60 + level, .RedSegments = {level}});
        keeper.LevelStats.push_back({.Power = 10, .HypeBonus = level, .Reflexes = std::vector(level, 0)});
    }
    return cards;
}

class Cards : public testing::Test {
protected:
    GameCardPtr Owned(int level, int copies) const {
        return creator.CreateOwnedCard(
            {.ItemId = "Striker_7", .RemainingUses = copies, .CustomData = {{"level", std::to_string(level)}}},
            CardType::Striker);
    }

    Simulation simulation;
    CardConfigurations cards = TwoCards();
    LevelRequirementsConfiguration requirements{
        {{CardRarity::Brown, {{10, 2, 1}, {20, 3, 2}, {30, 4, 3}, {40, 5, 4}, {50, 6, 5}}}}};
    GameCardCreatorService creator{requirements, cards};
    InventoryModel inventory;
    OnLoanCardsModel onLoan;
    GameCardGetterService getter{inventory, onLoan, cards, creator};
    CardStatsCreatorService stats{creator, getter};
};

TEST_F(Cards, AttributesExistFromLevelZeroToFive) {
    const auto& striker = cards.Strikers[0];
    EXPECT_FALSE(striker.GetCardAttributes(-1));
    EXPECT_FALSE(striker.GetCardAttributes(6));
    EXPECT_EQ(striker.GetCardAttributes(0)->Power, 0);
    EXPECT_EQ(ToJsonText(striker.GetCardAttributes(5)), R"({"id":7,"level":5,"power":50,"hype":0,"hypeBonus":0,)"
                                                        R"("accuracy":65,"accuracyZones":{"full":[],"reduced":[5]}})");
}

TEST_F(Cards, OnlyAnUnknownIdOrCountryIsLogged) {
    EXPECT_EQ(cards.KeeperCardConfigurationByCardId(KeeperId), &cards.Keepers[0]);
    EXPECT_FALSE(cards.KeeperCardConfigurationByCardId(StrikerId));
    EXPECT_EQ(cards.StrikerCardConfigurationByPlayFabId(cards.Strikers[0].PlayfabId), &cards.Strikers[0]);
    EXPECT_FALSE(cards.StrikerCardConfigurationByPlayFabId(cards.Keepers[0].PlayfabId));
    EXPECT_EQ(cards.KeeperCardConfigurationByPlayFabId(cards.Keepers[0].PlayfabId), &cards.Keepers[0]);

    simulation.AllowError("Unable to find");
    simulation.AllowError("Invalid country code");
    EXPECT_FALSE(getter.GetGameCard(99));
    EXPECT_FALSE(getter.GetGameCard("striker_7"));
    EXPECT_EQ(simulation.CountMessages("Unable to find GameCardConfiguration"), 2);
    // A card lent for the first matches has no catalog id, which no lookup may take for its own.
    cards.Keepers[0].PlayfabId.clear();
    EXPECT_FALSE(cards.GameCardConfigurationByPlayFabId(""));
    EXPECT_EQ(simulation.CountMessages("Unable to find GameCardConfiguration. "), 3);
    cards.Keepers[0].CountryCode = "ZZ";
    cards.VerifyCountryCodes();
    EXPECT_EQ(simulation.CountMessages("country code ZZ"), 2);
}

TEST_F(Cards, AnUpgradedCardIsOneOfItsOwnCopies) {
    struct Case {
        int Level, Copies, Quantity, RequiredCards, RequiredCoins;
        bool Upgradable;
    };
    for (const Case& row : {Case{0, 2, 2, 2, 10, true}, Case{3, 5, 4, 5, 40, false}, Case{3, 6, 5, 5, 40, true},
                            Case{5, 9, 8, 0, 0, false}}) {
        SCOPED_TRACE(fmt::format("level {} with {} copies", row.Level, row.Copies));
        const auto card = Owned(row.Level, row.Copies);
        EXPECT_EQ(card->Quantity(), row.Quantity);
        EXPECT_EQ(card->CardQuantityOnPlayFab(), row.Copies);
        EXPECT_EQ(card->RequiredCardsForUpgrade(), row.RequiredCards);
        EXPECT_EQ(card->RequiredCoinsForUpgrade(), row.RequiredCoins);
        EXPECT_EQ(card->HasCardsForUpgrade(), row.Upgradable);
        EXPECT_EQ(card->Skill(), 10 * row.Level);
    }
    const auto bare = creator.CreateOwnedCard({.ItemId = "Keeper_0"}, CardType::Keeper);
    EXPECT_EQ(std::tuple(bare->Level(), bare->Quantity(), bare->Defence()), std::tuple(0, 1, 0));
}

TEST_F(Cards, AnUnreadableItemIsLeftOutButABrokenTableThrows) {
    simulation.AllowError("Inventory item");
    for (const char* level : {"6", "-1", "2x", ""})
        EXPECT_FALSE(
            creator.CreateOwnedCard({.ItemId = "Striker_7", .CustomData = {{"level", level}}}, CardType::Striker));
    EXPECT_FALSE(creator.CreateOwnedCard({.ItemId = "Striker_7"}, CardType::Keeper));

    simulation.AllowError("for cardRarity Gold");
    cards.Strikers[0].Rarity = CardRarity::Gold;
    EXPECT_THROW(Owned(1, 1), CommonServiceException::UnavailableLevelRequirements);
    EXPECT_EQ(simulation.CountMessages("Failed to create GoalkeeperCard for Striker_7"), 1);
}

TEST_F(Cards, TheGetterPrefersOwnedToLentToUnowned) {
    EXPECT_EQ(getter.GetGameCard(KeeperId)->CardOwnership(), CardOwnership::Unowned);
    EXPECT_EQ(getter.GetGameCard("Keeper_0", {.Level = 2})->Defence(), 2);
    EXPECT_EQ(inventory.GetCardLevel(KeeperId), 1);

    onLoan.OnBoardingCards.Set({creator.CreateOnboardingCardByCardId2(KeeperId)});
    EXPECT_EQ(getter.GetGameCard(KeeperId)->CardOwnership(), CardOwnership::OnLoan);
    EXPECT_EQ(stats.GetAbsoluteStats(KeeperId).Defence, 5);

    inventory.GameCards.Set({creator.CreateOwnedCardLocally(KeeperId, 3)});
    EXPECT_EQ(getter.GetGameCard(KeeperId), inventory.GameCards.Value()[0]);
    EXPECT_EQ(inventory.GetCardLevel(KeeperId), 0);
}

TEST_F(Cards, ACardForTheFirstMatchesIsLentOrHeldAtTheHighestLevel) {
    const auto lent = creator.CreateOnboardingCardByCardId2(StrikerId);
    const auto held = std::dynamic_pointer_cast<StrikerCard>(creator.CreateOnboardingCardByCardId(StrikerId));
    ASSERT_TRUE(held);
    EXPECT_EQ(std::tuple(lent->CardOwnership(), lent->InstanceId(), lent->Level(), lent->Quantity()),
              std::tuple(CardOwnership::OnLoan, std::string(), 5, 1));
    EXPECT_EQ(std::tuple(held->CardOwnership(), held->InstanceId(), held->Level(), held->Quantity(),
                         held->CardQuantityOnPlayFab(), held->RequiredCardsForUpgrade(), held->XpForUpgrade()),
              std::tuple(CardOwnership::Owned, "OnBoarding" + std::to_string(StrikerId), 5, 1, 1, 0, 0));
    EXPECT_EQ(&held->CurrentLevelStats(), &held->StrikerCardConfiguration().LevelStats.at(4));
}

TEST_F(Cards, StatsAreListedFromLevelOne) {
    const auto levels = stats.GetStatsForAllLevels(StrikerId);
    ASSERT_EQ(levels.size(), 5u);
    EXPECT_EQ(levels[1].RedSegments, std::vector{2});
}

TEST_F(Cards, DifferencesAreTheMainCardLessTheOtherWithTheOthersCells) {
    const CardStats gains = stats.GetDiffStatsForLevel(StrikerId, 3, StrikerId, 2);
    EXPECT_EQ(gains.StatValuesType, CardStats::ValueType::Difference);
    EXPECT_EQ(gains.CardType, CardType::Striker);
    EXPECT_EQ(std::tuple(gains.Skill, gains.Accuracy, gains.Defence), std::tuple(10, 1, 0));
    EXPECT_EQ(gains.RedSegments, std::vector{2});

    const CardStats losses = stats.GetDiffStatsForLevel(KeeperId, 1, KeeperId, 4);
    EXPECT_EQ(std::tuple(losses.Skill, losses.Bonus, losses.Defence), std::tuple(0, -3, -3));
    EXPECT_EQ(losses.Reflexes.size(), 4u);

    inventory.GameCards.Set({Owned(2, 0)});
    const CardStats same = stats.GetDiffStats(StrikerId, StrikerId);
    EXPECT_EQ(std::tuple(same.Skill, same.Hype, same.Bonus, same.Accuracy), std::tuple(0, 0, 0, 0));
    EXPECT_EQ(same.RedSegments, std::vector{2});
    const CardStats owned = CardStatsCreatorService::GetDiffStats(*Owned(4, 0), *Owned(2, 0));
    EXPECT_EQ(std::tuple(owned.Skill, owned.RedSegments), std::tuple(20, std::vector{2}));
    EXPECT_EQ(stats.GetAbsoluteStats(StrikerId).StatValuesType, CardStats::ValueType::Absolute);
}

TEST_F(Cards, TilesCallForAnUpgradeOnlyWhenOneIsPossible) {
    using namespace GameCardModelCreator;
    const auto fresh = CreateForCardsInMyCardsScroller(*Owned(0, 3));
    EXPECT_TRUE(fresh->CallingForUpgrade && fresh->DisplayBlackOverlayOverCardImage);
    const auto unowned = CreateForCardsInMyCardsScroller(*creator.CreateUnownedCardByCardId(StrikerId, 50, 0));
    EXPECT_TRUE(unowned->DisplayAsUnowned);
    EXPECT_FALSE(unowned->CallingForUpgrade || unowned->DisplayBlackOverlayOverCardImage);
    EXPECT_EQ(CreateMatchCardModel(*Owned(1, 9), false)->CardImageAssetAddress, "away");

    const auto readyAfter = [&](int level, int increase) {
        const auto tile = CreateGameCardReadyForProgressAnimation(*Owned(level, 9), 1, increase, "");
        EXPECT_EQ(tile->CurrentCardQuantity, 1);
        EXPECT_FALSE(tile->IsOnMaxLevel);
        return tile->ProgressAnimation->UpgradeReadyAfterAnimation;
    };
    EXPECT_FALSE(readyAfter(1, 1));
    EXPECT_TRUE(readyAfter(1, 2));
    EXPECT_FALSE(readyAfter(5, 2)) << "The highest level needs no copies, and has no upgrade to be ready for";

    // Only the tiles that show where a card stands tell of the highest level.
    const auto highest = Owned(GameCard::MaxLevel, 9);
    EXPECT_TRUE(CreateForCardsInMyCardsScroller(*highest)->IsOnMaxLevel);
    EXPECT_TRUE(CreateMatchCardModel(*highest, true)->IsOnMaxLevel);
    EXPECT_FALSE(CreateRewardCard(*highest, "")->IsOnMaxLevel);
    EXPECT_FALSE(CreatePurchasedItemGameCardModel(*highest)->IsOnMaxLevel);
}

TEST_F(Cards, StrengthFallsBackOnTheLaterStats) {
    const auto keeper = [&](int level) { return creator.CreateUnownedCardByCardId(KeeperId, 0, level); };
    EXPECT_EQ(CardsSorter::CompareByStrength(*Owned(2, 1), *keeper(5)), -1);
    EXPECT_EQ(CardsSorter::CompareByStrength(*keeper(2), *keeper(3)), 1);
    EXPECT_EQ(CardsSorter::CompareByStrength(*keeper(2), *keeper(2)), 0);
}

TEST(CardSorting, EachFilterHasItsTwoKeysAndKeepsTies) {
    using enum CardRarity;
    std::vector<GameCardModelPtr> tiles;
    for (const auto& [rarity, tier, level] : {std::tuple(Gold, 2, 1), std::tuple(Gold, 1, 1), std::tuple(Diamond, 3, 2),
                                              std::tuple(Brown, 1, 4), std::tuple(Gold, 1, 1)}) {
        const auto tile = std::make_shared<GameCardModel>();
        std::tie(tile->CardId, tile->CardRarity, tile->Tier, tile->Level) =
            std::tuple(tiles.size(), rarity, tier, level);
        tiles.push_back(tile);
    }
    const auto order = [&](CardsFilter filter) {
        std::vector<int> ids;
        for (const auto& tile : CardsSorter::SortCards(tiles, filter)) ids.push_back(tile->CardId);
        return ids;
    };
    EXPECT_EQ(order(CardsFilter::Rarity), (std::vector{2, 1, 4, 0, 3}));
    EXPECT_EQ(order(CardsFilter::Level), (std::vector{3, 2, 1, 4, 0}));
    EXPECT_EQ(order(CardsFilter::Default), (std::vector{3, 1, 4, 0, 2}));
}

} // namespace
} // namespace qd
