/*
 * Checks the shipped cards, configuration files, clips, drawings and texts against each other
 * through the same loaders and records that the game uses. The fixture loads the cards once per
 * test, and small helpers look up a picture, a term in both languages, or a range of indices.
 * Because names in data are plain text, a misspelt one is caught here and not by the compiler.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "domain/card_views/card_art.h"
#include "domain/cards/card_configurations.h"
#include "domain/cards/inventory_model.h"
#include "domain/config/config_fetchers.h"
#include "domain/config/guide_config.h"
#include "domain/config/leaderboards_config.h"
#include "domain/config/store_cards_config.h"
#include "domain/config/tutorial_config.h"
#include "domain/containers/drop_container.h"
#include "domain/content/content_item_creator_service.h"
#include "domain/grid/hexagon_grid_utils.h"
#include "domain/match/event_configs_model.h"
#include "domain/player/game_events.h"
#include "domain/video/video_model.h"
#include "platform/engine/art_provider.h"
#include "platform/engine/translations.h"
#include "platform/runtime/assets.h"
#include "support/simulation.h"

namespace qd {
namespace {

// Without a type argument the raw JSON is returned, for documents whose few fields are read by
// key.
template <class Record = Json>
Record Config(const std::string& key) {
    return FromJsonText<Record>(Assets::ReadText("config/" + key + ".json"));
}

void ExpectArt(const std::string& address) {
    EXPECT_TRUE(FindArt(address)) << "No picture " << address;
}

void ExpectTerm(const std::string& term) {
    for (const char* language : {"es", "en"}) {
        // The language is shared state, and each call leaves it at "en", the last one tried.
        Translations::SetLanguage(language);
        EXPECT_TRUE(Translations::Find(term)) << "No term " << term << " in " << language;
    }
}

void ExpectBelow(const std::vector<int>& indices, int limit) {
    for (const int index : indices) EXPECT_TRUE(index >= 0 && index < limit) << index;
}

/// A lookup that misses logs an error, which fails the test.
class ShippedData : public testing::Test {
protected:
    // Declared before the cards so that it already exists while they load and an error logged then
    // is noticed too.
    Simulation simulation;
    const CardConfigurations cards = CardConfigurations::Load();
};

TEST_F(ShippedData, EveryCardIsDistinctAndHasItsPictures) {
    // Gives no result to check here; a bad code has to show as a logged error.
    cards.VerifyCountryCodes();
    for (const auto& country : cards.CountryConfigsModel.Countries) ExpectArt(country.FlagImageAddress);

    std::set<CardRarity> rarities;
    std::set<int> tiers;
    std::set<std::string> portraits;
    for (const auto* card : cards.AllGameCardConfigurations()) {
        SCOPED_TRACE(card->LastName);
        // The lookup must return this very card. If two cards shared an id, one of them would get
        // the other back and fail.
        EXPECT_EQ(cards.GameCardConfigurationByCardId(card->CardId), card);
        const bool isLent = std::ranges::count(OnLoanCardsModel::OnBoardingTeam, card->CardId) > 0;
        EXPECT_EQ(card->PlayfabId.empty(), isLent);
        if (!isLent) EXPECT_EQ(cards.GameCardConfigurationByPlayFabId(card->PlayfabId), card);
        ExpectArt(CardArt::Frame(card->Rarity));
        ExpectArt(CardArt::Background(card->Rarity, card->BackgroundAssetAddress));
        for (const auto& address : {card->PlayerImageAddress, card->OpponentImageAddress}) {
            ExpectArt(address);
            EXPECT_TRUE(portraits.insert(Assets::ReadText("art/" + address + ".svg")).second) << "Not its own face";
        }
        rarities.insert(card->Rarity);
        tiers.insert(card->Tier);
    }
    // Each of the five rarities and ten tiers must have at least one card.
    EXPECT_EQ(rarities.size(), 5u);
    EXPECT_EQ(tiers.size(), 10u);

    // The binding fixes the team at four entries with the keeper first; another size would not
    // compile.
    const auto [keeper, first, second, third] = OnLoanCardsModel::OnBoardingTeam;
    EXPECT_TRUE(cards.KeeperCardConfigurationByCardId(keeper));
    for (const int striker : {first, second, third, 105}) EXPECT_TRUE(cards.StrikerCardConfigurationByCardId(striker));
}

TEST_F(ShippedData, EveryCardHasFiveLevelsThatNeverFallAndStayInsideTheGoal) {
    // Works for strikers and keepers alike, as both level types have these three members. Listing
    // the member pointers together requires them to be of one type. Accuracy belongs to strikers
    // and is checked apart.
    const auto expectLevels = []<class Stats>(const std::vector<Stats>& levels) {
        EXPECT_EQ(std::ssize(levels), GameCard::MaxLevel);
        for (const auto stat : {&Stats::Power, &Stats::Hype, &Stats::HypeBonus})
            EXPECT_TRUE(std::ranges::is_sorted(levels, {}, stat));
    };
    for (const auto& striker : cards.Strikers) {
        SCOPED_TRACE(striker.LastName);
        expectLevels(striker.LevelStats);
        EXPECT_TRUE(std::ranges::is_sorted(striker.LevelStats, {}, &StrikerLevelStats::Accuracy));
        for (const auto& level : striker.LevelStats) {
            // Below 30, a shot at a red cell could never score.
            EXPECT_TRUE(level.Accuracy >= 30 && level.Accuracy <= 100) << level.Accuracy;
            ExpectBelow(level.RedSegments, HexagonGridUtils::CellCount);
            ExpectBelow(level.GreenSegments, HexagonGridUtils::CellCount);
            // Red takes precedence where a cell is in both lists, so a green entry for the same
            // cell would have no effect.
            for (const int cell : level.GreenSegments) EXPECT_EQ(std::ranges::count(level.RedSegments, cell), 0);
        }
    }
    for (const auto& keeper : cards.Keepers) {
        SCOPED_TRACE(keeper.LastName);
        expectLevels(keeper.LevelStats);
        // The limit is the number of reflex directions, 18, and not the number of cells.
        for (const auto& level : keeper.LevelStats) ExpectBelow(level.Reflexes, 18);
    }

    const auto requirements = LevelRequirementsConfiguration::Load();
    for (const auto* card : cards.AllGameCardConfigurations())
        for (int level = 1; level <= GameCard::MaxLevel; ++level)
            EXPECT_GT(requirements.GetNextLevelRequirements(card->Rarity, level).RequiredCards, 0);
}

TEST_F(ShippedData, EveryDrawingParsesAndShowsSomething) {
    ArtProvider provider;
    // The drawn art, and the portraits that the build generates.
    for (const auto& folder :
         {Assets::Path("art/crest.svg").parent_path(), Assets::Path("art/portraits").parent_path()}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
            if (file.path().extension() != ".svg") continue;
            const std::string address = file.path().lexically_relative(folder).replace_extension();
            QSize size;
            const QImage image = provider.requestImage(QString::fromStdString(address + "?width=24"), &size, {});
            // Filling a copy leaves the original untouched, because the image detaches its pixels
            // on writing.
            QImage blank = image;
            blank.fill(Qt::transparent);
            EXPECT_NE(image, blank) << address;
        }
    }
}

TEST_F(ShippedData, EveryKeeperHasAClipOfEveryResult) {
    // Keepers may share an address, and the set then has each document read only once.
    std::set<std::string> documents;
    for (const auto& keeper : cards.Keepers)
        for (const char* quality : {"low", "medium", "high"})
            documents.insert(fmt::format("{}_{}.json", keeper.VideoConfigUrl, quality));

    for (const std::string& document : documents) {
        SCOPED_TRACE(document);
        const auto videos = FromJsonText<CardVideos>(Assets::ReadText(document));
        for (const auto color : {CardVideos::VideoTeamColor::Blue, CardVideos::VideoTeamColor::Red}) {
            EXPECT_NE(VideoModel::GetWaitingVideoUrl(videos, 0, color), "");
            for (const auto result : {ShotResultType::Goal, ShotResultType::Save, ShotResultType::Miss})
                EXPECT_NE(VideoModel::FindClosestVideos(videos, {}, result, color, 0, 0).Replay, "");
        }
    }
}

TEST_F(ShippedData, EveryLookHasItsPictureAndItsText) {
    const auto contents = ContentItemConfigsModel::Load();
    // Walks the numbers from 0 to PremiumPack. A type added after it would not be covered until
    // this bound is moved.
    for (int type = 0; type <= std::to_underlying(ContentItemType::PremiumPack); ++type) {
        const auto* const config = contents.GetConfigFor(static_cast<ContentItemType>(type));
        ASSERT_TRUE(config);
        ExpectArt(config->Icon);
        ExpectTerm(config->Text);
    }
    for (const auto& event : EventConfigsModel::Load().Configs) {
        ExpectArt(event.BackgroundAssetAddress);
        ExpectArt(event.IconAssetAddress);
        ExpectTerm(event.TitleKey);
    }
    for (const auto& data : Config<UnlockingConfigDataContainer>("unlockingConfigs").UnlockingConfigsData) {
        // Create turns the short names in the data into picture addresses, so those are checked on
        // its result. The reveal type is checked on the raw text.
        const auto config = UnlockingConfigCreator::Create(data);
        ExpectArt(config.IconAssetAddress);
        ExpectArt(config.BackgroundAssetAddress);
        EXPECT_TRUE(DropRevealTypeExtensions::FromString(data.DropRevealType));
    }
    for (const auto& reward : Config<LeaderboardsConfig>("leaderboardConfig").GroupRewards)
        ExpectArt(reward.ImageAddress);
    for (const Json& page : Config("dashboardPagesConfig")) ExpectTerm(page.at("message"));
    // Kept in a variable because at() returns a reference into the document. Calling it on the
    // temporary inside the loop header would leave that reference dangling before C++23.
    const Json notifications = Config("notificationsConfig");
    for (const Json& kind : notifications.at("texts"))
        for (const Json& message : kind.at("messages"))
            for (const char* part : {"titleLocalizationTerm", "messageLocalizationTerm"}) ExpectTerm(message.at(part));
}

TEST_F(ShippedData, EveryKeyHasADefault) {
    // The list is kept by hand, so a new key has to be added here to be covered. An empty object
    // or list fails just like a missing document.
    for (const char* key :
         {"adsConfig", "campaignConfig", "chatBotConfig", "dashboardPagesConfig", "feedbackPopupConfig",
          "gameStartConfiguration", "guideConfig", "keeperVideoUrls", "leaderboardConfig", "loginConfig",
          "matchPageConfig", "notificationsConfig", "privateOffersConfig", "progressAnimationConfig", "requiredVersion",
          "storeCardsConfig", "tutorialConfig", "unlockingConfigs", "videoConfig"})
        EXPECT_FALSE(Config(key).empty()) << key;
}

TEST_F(ShippedData, ConfigurationNamesOnlyWhatExists) {
    const auto guide = Config<GuideConfig>("guideConfig");
    EXPECT_TRUE(cards.GameCardConfigurationByPlayFabId(guide.CardUpgradeGuideConfig.TargetCardPlayFabId));
    EXPECT_TRUE(cards.GameCardConfigurationByPlayFabId(guide.CardAssignmentGuideConfig.TargetCardPlayFabId));

    for (const auto& match : Config<TutorialConfig>("tutorialConfig").Matches) {
        EXPECT_TRUE(cards.KeeperCardConfigurationByCardId(match.KeeperId));
        for (const int striker : match.StrikerIds) EXPECT_TRUE(cards.StrikerCardConfigurationByCardId(striker));
    }
    // An entry for an unknown keeper is skipped when the addresses are applied, so a wrong id
    // would go unnoticed in the game.
    for (const auto& entry : Config<KeeperVideoUrlsModel>("keeperVideoUrls").KeeperVideoUrls)
        EXPECT_TRUE(cards.KeeperCardConfigurationByCardId(entry.KeeperId));

    const auto store = Config<StoreCardsConfig>("storeCardsConfig");
    for (const auto* card : cards.AllGameCardConfigurations()) {
        using std::ranges::count;
        // Exactly one entry is required: none would leave a card without its multiplier, and two
        // would make the choice depend on their order.
        EXPECT_EQ(count(store.CardPriceTierMultipliers, card->Tier, &CardTierMultiplier::Tier), 1);
        for (const auto& list : {store.CardPriceRarityMultipliers, store.CardQuantityRarityMultipliers})
            EXPECT_EQ(count(list, card->Rarity, &CardRarityMultiplier::CardRarity), 1);
    }

    const auto feedback = Config<FeedbackPopupConfig>("feedbackPopupConfig");
    EXPECT_TRUE(QDEventExtensions::FromString(feedback.EventTrigger));
    // Statistic names are matched by exact case, and a default set of statistics is enough to tell
    // whether a name exists.
    for (const auto& condition : feedback.PlayerStatPreconditions)
        EXPECT_TRUE(PlayerStatistics().PlayerStatisticByString(condition.StatName));
}

} // namespace
} // namespace qd
