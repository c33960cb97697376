/*
 * Loads the shipped card data and drawings and checks them as a whole: ids are unique, addresses
 * lead to pictures, level values stay in range, and drawings render. An edit to the data can break
 * these tests without any change to code, and the trace names the card concerned.
 */
#include <gmock/gmock.h>

#include "domain/card_views/card_art.h"
#include "domain/cards/card_configurations.h"
#include "domain/cards/game_card.h"
#include "platform/engine/art_provider.h"
#include "platform/runtime/assets.h"

namespace qd {
namespace {

using namespace testing;

// Both ends are inclusive, and an empty list passes.
auto AllWithin(int first, int last) {
    return Each(AllOf(Ge(first), Le(last)));
}

TEST(ShippedCards, ReferOnlyToWhatExistsAndEachHasItsOwnFace) {
    const auto cards = CardConfigurations::Load();
    const auto requirements = LevelRequirementsConfiguration::Load();
    std::set<int> ids;
    std::set<std::string> catalogIds;
    std::set<std::string> portraits;
    for (const auto* card : cards.AllGameCardConfigurations()) {
        SCOPED_TRACE(card->LastName);
        EXPECT_TRUE(ids.insert(card->CardId).second);
        const bool onLoan = std::set{0, 130, 131, 132}.contains(card->CardId);
        // Cards on loan must have no catalog id. The insertion runs only for the others, so the
        // empty ids do not collide in the set.
        EXPECT_TRUE(onLoan ? card->PlayfabId.empty() : catalogIds.insert(card->PlayfabId).second);

        const auto* country = cards.CountryConfigsModel.GetConfigByCountryCode(card->CountryCode);
        // Stops the test here, because the country is dereferenced right after.
        ASSERT_TRUE(country);
        for (const auto& address : {country->FlagImageAddress, CardArt::Frame(card->Rarity),
                                    CardArt::Background(card->Rarity, card->BackgroundAssetAddress)})
            EXPECT_TRUE(FindArt(address)) << address;
        for (const auto& address : {card->PlayerImageAddress, card->OpponentImageAddress})
            EXPECT_TRUE(portraits.insert(Assets::ReadText("art/" + address + ".svg")).second) << address;
        // The highest level is included, so it too needs a positive card count.
        for (int level = 1; level <= GameCard::MaxLevel; ++level)
            EXPECT_GT(requirements.GetNextLevelRequirements(card->Rarity, level).RequiredCards, 0);
    }
    EXPECT_TRUE(cards.KeeperCardConfigurationByCardId(0));
    for (const int id : {105, 130, 131, 132}) EXPECT_TRUE(cards.StrikerCardConfigurationByCardId(id)) << id;
}

TEST(ShippedCards, HaveFiveLevelsThatNeverFallAndStayInsideTheGoal) {
    const auto cards = CardConfigurations::Load();
    for (const auto& striker : cards.Strikers) {
        SCOPED_TRACE(striker.LastName);
        EXPECT_THAT(striker.LevelStats, SizeIs(GameCard::MaxLevel));
        // Sorted allows equal neighbours: a level may repeat a value but not lower it.
        EXPECT_TRUE(std::ranges::is_sorted(striker.LevelStats, {}, &StrikerLevelStats::Power));
        EXPECT_TRUE(std::ranges::is_sorted(striker.LevelStats, {}, &StrikerLevelStats::Accuracy));
        for (const auto& level : striker.LevelStats) {
            // Below 30, a shot at a red cell could never score.
            EXPECT_THAT(level.Accuracy, AllOf(Ge(30), Le(100)));
            EXPECT_THAT(level.RedSegments, AllWithin(0, 16));
            // A cell may not be both green and red.
            EXPECT_THAT(level.GreenSegments, AllOf(AllWithin(0, 16), Each(Not(AnyOfArray(level.RedSegments)))));
        }
    }
    for (const auto& keeper : cards.Keepers) {
        SCOPED_TRACE(keeper.LastName);
        EXPECT_THAT(keeper.LevelStats, SizeIs(GameCard::MaxLevel));
        EXPECT_TRUE(std::ranges::is_sorted(keeper.LevelStats, {}, &KeeperLevelStats::Power));
        // Reflexes are numbered 0 to 17, one more than the cells, because they are directions from
        // the keeper and not cell ids.
        for (const auto& level : keeper.LevelStats) EXPECT_THAT(level.Reflexes, AllWithin(0, 17));
    }
}

TEST(ShippedArt, EveryDrawingParsesAndShowsSomething) {
    ArtProvider provider;
    for (const auto& folder :
         {Assets::Path("art/crest.svg").parent_path(), Assets::Path("art/portraits").parent_path()}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
            if (file.path().extension() != ".svg") continue;
            // The address is the path below the folder without its extension, the form in which
            // the provider is asked.
            const std::string address = file.path().lexically_relative(folder).replace_extension();
            QSize size;
            const QImage image = provider.requestImage(QString::fromStdString(address + "?width=24"), &size, {});
            // The blank has the same size and format, so the two differ only if something was
            // drawn. A null image stays null when filled and therefore fails as well.
            QImage blank = image;
            blank.fill(Qt::transparent);
            EXPECT_NE(image, blank) << address;
        }
    }
}

} // namespace
} // namespace qd
