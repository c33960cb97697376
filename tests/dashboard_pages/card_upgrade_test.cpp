/*
 * Checks the card upgrade screen: where its numbers grow from, the order in which its model is
 * filled, and the values it shows before and after the upgrade. The screen tests execute an
 * upgrade request with a card id and a level, and the controller answers by writing to the model.
 * Expected numbers come from the same stats service that the controller is given.
 */
#include <gmock/gmock.h>

#include "dashboard/weekly_group/leaderboard_group_dialog_controller.h"
#include "dashboard_pages/card_upgrade/card_upgrade_presenter.h"
#include "domain/cards/card_stats_creator_service.h"
#include "support/player_cards.h"

namespace qd {
namespace {

using testing::ElementsAre;

TEST(CardUpgradeValue, GrowsFromNearerTheMiddleTheMoreDigitsItHas) {
    // The pairs sit on both sides of each change in the number of digits: 9 gives 0.9 and 10 gives
    // 0.75. From four digits on the pivot stays at 0.5.
    const std::pair<int, double> cases[]{{0, 0.9},   {9, 0.9},   {10, 0.75},  {99, 0.75},
                                         {100, 0.7}, {999, 0.7}, {1000, 0.5}, {25000, 0.5}};
    for (const auto& [value, pivot] : cases) EXPECT_EQ(AfterValuePivot(value), pivot) << value;
}

struct CardUpgradeScreenTest : testing::Test, PlayerCards {
    CardUpgradeScreenTest() { Controller.Initialize(); }

    /// Notes each member of the screen's model that tells something new, in the order they tell it.
    void Watch() {
        // Takes arguments of whatever type and ignores them, so one helper serves members with
        // different value types.
        const auto note = [this](const char* name) {
            return [this, name](const auto&...) { Published.push_back(name); };
        };
        // A subscription hands over the current value at once. Skip(1) drops it, so that only what
        // is told after Watch is noted.
        Model.CardRarity.Skip(1).Subscribe(Watcher, note("CardRarity"));
        Model.CardType.Skip(1).Subscribe(Watcher, note("CardType"));
        Model.UpgradeValues.Skip(1).Subscribe(Watcher, note("UpgradeValues"));
        Model.UpgradeHexagons.Skip(1).Subscribe(Watcher, note("UpgradeHexagons"));
        Model.LevelBeforeUpgrade.Skip(1).Subscribe(Watcher, note("LevelBeforeUpgrade"));
        Model.AvatarAssetAddressImage.Skip(1).Subscribe(Watcher, note("AvatarAssetAddressImage"));
        Model.AvatarBgAssetAddress.Skip(1).Subscribe(Watcher, note("AvatarBgAssetAddress"));
        Model.Active.Skip(1).Subscribe(Watcher, note("Active"));
    }

    // The order test expects CardRarity to be told as new, which does not happen when the value
    // stays the same, so the card's rarity has to differ from the one already in the model. The
    // reference points into Cards and stays good as long as the fixture does.
    const KeeperCardConfiguration& ColouredKeeper() const {
        for (const KeeperCardConfiguration& keeper : Cards.Keepers)
            if (keeper.Rarity != CardRarity::Brown) return keeper;
        throw std::runtime_error("No keeper of another rarity than brown");
    }

    const CardStatsCreatorService Stats{Creator, Getter};
    LeaderboardGroupDialogModel WeeklyGroup;
    CardUpgradeModel Model;
    // Declared after the model and the stats service, because it is built from them.
    CardUpgradeController Controller{Model, Getter, Stats, WeeklyGroup};
    Owner Watcher;
    std::vector<std::string> Published;
};

TEST_F(CardUpgradeScreenTest, PublishesTheCardBeforeItsValuesAndShowsItLast) {
    const KeeperCardConfiguration& keeper = ColouredKeeper();
    Watch();
    Model.RequestCardUpgradeAnimation.Execute({keeper.CardId, 2});
    // Active has to come last, so that the screen appears with its values already in place.
    EXPECT_THAT(Published,
                ElementsAre("CardRarity", "CardType", "UpgradeValues", "UpgradeHexagons", "LevelBeforeUpgrade",
                            "AvatarAssetAddressImage", "AvatarBgAssetAddress", "Active"));
    EXPECT_EQ(Model.CardRarity.Value(), keeper.Rarity);
    EXPECT_EQ(Model.AvatarAssetAddressImage.Value(), keeper.PlayerImageAddress);

    // The same request again: only the level before tells it anew, so that its text is drawn again.
    Published.clear();
    Model.RequestCardUpgradeAnimation.Execute({keeper.CardId, 2});
    EXPECT_THAT(Published, ElementsAre("LevelBeforeUpgrade"));
}

TEST_F(CardUpgradeScreenTest, TheFourthValueIsAKeepersDefenceAndAStrikersAccuracy) {
    const int keeper = ColouredKeeper().CardId;
    const int striker = Cards.Strikers.at(0).CardId;
    // Keepers and strikers are both tried from level 0 and from a higher level, on one model, so
    // each request must replace what the one before it left.
    for (const auto& [cardId, level] : {std::pair{keeper, 0}, {keeper, 4}, {striker, 0}, {striker, 3}}) {
        Model.RequestCardUpgradeAnimation.Execute({cardId, level});
        const CardStats before = Stats.GetAbsoluteStatsForLevel(cardId, level);
        // The upgrade is always by one level: a request at level 4 compares the stats of levels 4
        // and 5.
        const CardStats after = Stats.GetAbsoluteStatsForLevel(cardId, level + 1);
        const auto fourth = [](const CardStats& stats) {
            return stats.CardType == CardType::Keeper ? stats.Defence : stats.Accuracy;
        };
        // Four values before the upgrade are followed by the same four after it, so the fourth and
        // the eighth depend on the kind of card.
        EXPECT_EQ(Model.UpgradeValues.Value(), (UpgradeValues{before.Skill, before.Hype, before.Bonus, fourth(before),
                                                              after.Skill, after.Hype, after.Bonus, fourth(after)}))
            << cardId << " from " << level;
        // One field from each side of the upgrade is compared, which would show the two sets of
        // stats being swapped.
        EXPECT_EQ(Model.UpgradeHexagons.Value()->AfterUpgradeReflexes, after.Reflexes);
        EXPECT_EQ(Model.UpgradeHexagons.Value()->BeforeUpgradeRedSegments, before.RedSegments);
        EXPECT_EQ(Model.LevelBeforeUpgrade.Value(), level);
    }
}

} // namespace
} // namespace qd
