/*
 * Covers how stored player records become player data, how level ranges and the energy recharge
 * are read, how drop containers are made from catalog items, and how fans drive the campaign. The
 * record tests feed raw JSON texts to one creating function and look at what survives. The
 * container and campaign tests build their service on the models of the shared fixture, change
 * those models, and check the returned containers or the values the service writes back.
 */
#include "domain/config/campaign_config.h"
#include "domain/containers/unlocking_configs_model.h"
#include "domain/match/match_start_model.h"
#include "foundation/errors/service_exception.h"
#include "services/campaign/campaign_service.h"
#include "services/packs/drop_container_creator_service.h"
#include "services/player/level_xp_range_configuration.h"
#include "services/player/player_data_creator.h"
#include "services/player/player_service.h"
#include "services/store/store_service_preconditions.h"
#include "services_fixture.h"

namespace qd {
namespace {

using PlayerDataCreator::CreatePlayerData;

TEST(PlayerData, AbsentAndNullRecordsAreANewPlayers) {
    // A record that is null counts as absent, a null inside the list of teams is dropped, and
    // without level data the player starts at level 1.
    const PlayerData data = CreatePlayerData({{"purchaseHistory", "null"}, {"teamPreferences", R"({"Teams":[null]})"}});
    EXPECT_EQ(data.LevelData.Level, 1);
    EXPECT_TRUE(data.PurchaseHistory.empty());
    EXPECT_TRUE(data.TeamPreferences.Teams.empty());
}

// Null is forgiven in the purchase history but not here: level data that is present must be
// readable, or no player data is made at all.
TEST(PlayerData, ABrokenLevelFailsTheWhole) {
    EXPECT_THROW(CreatePlayerData({{"levelData", "null"}}), CommonServiceException::ParsingError);
}

TEST(PlayerData, ABrokenRecordOfThePlayersIsSkipped) {
    const std::pair<const char*, const char*> cases[]{
        {"purchaseHistory", R"([{"quantity":2}])"},
        {"rewardsHistory", R"([{"claimDate":"2026-01-01 00:00:00"}])"},
        {"guideHistory", "{not json"},
        {"guideHistory", R"({"PlayerDidOpenUnlockedPack":"yes"})"},
        {"tutorialData", "[1,"},
        {"privateOffersHistory", "7"},
        {"teamPreferences", "\"\""},
    };
    for (const auto& [key, value] : cases) {
        // In the two guideHistory cases the key is given twice. The check on PlayerDidUpgradeCard
        // relies on the first, broken entry being the one kept; the others take the readable
        // record and so show that one bad record leaves its neighbours alone.
        const PlayerData data = CreatePlayerData({{key, value},
                                                  {"levelData", R"({"level":4,"xp":3})"},
                                                  {"guideHistory", R"({"PlayerDidUpgradeCard":true})"}});
        EXPECT_EQ(data.LevelData.Level, 4) << key;
        EXPECT_TRUE(data.PurchaseHistory.empty()) << key;
        // The string_view makes this compare the characters; two plain pointers would be compared
        // by address.
        EXPECT_EQ(data.GuideHistory.PlayerDidUpgradeCard, key != std::string_view("guideHistory")) << key;
    }
}

TEST(PlayerData, TheRecordsThatCannotBeReadAreNamed) {
    const PlayerData data = CreatePlayerData({{"purchaseHistory", R"([{"quantity":2}])"},
                                              {"rewardsHistory", "[]"},
                                              {"guideHistory", "{not json"},
                                              {"tutorialData", "null"}});
    // An empty list and a null are both readable, so only the record with a missing field and the
    // one that is not JSON are listed.
    EXPECT_EQ(data.UnreadableRecords, (std::set<std::string>{"purchaseHistory", "guideHistory"}));
    EXPECT_TRUE(CreatePlayerData({}).UnreadableRecords.empty());
}

TEST(PlayerLevel, RangesFromNothingToAHundredALevel) {
    using LevelXpRangeConfiguration::XpRangeForLevel;
    // The upper end is 100 times the level, 3 giving 300, and level 0 has an empty range.
    const std::pair<int, std::pair<int, int>> cases[]{{0, {0, 0}}, {1, {0, 100}}, {3, {0, 300}}};
    for (const auto& [level, range] : cases) EXPECT_EQ(XpRangeForLevel(level), range) << level;
}

TEST(PlayerEnergy, TheNextRechargeIsTheEnergysOwn) {
    // The entry is found by its code EG, not by its position, and the first number of its pair is
    // the answer. Without that entry the call throws.
    EXPECT_EQ(PlayerService::GetSecondsUntilNextEnergyRecharge({{"GC", {7, 0}}, {"EG", {42, 100}}}), 42);
    EXPECT_THROW(PlayerService::GetSecondsUntilNextEnergyRecharge({{"GC", {7, 0}}}), std::runtime_error);
}

using Containers = ServicesTest;

TEST_F(Containers, AreBuiltFromTheirCatalogItems) {
    Sim.AllowError("Unable to");
    Sim.AllowError("must be set as OpenReady");
    UnlockingConfigsModel configs;
    configs.LoadConfigs({UnlockingConfigCreator::Create({"slow", 3600, 25, "standard", "StandardPack"})});
    // Built once, before the catalog is filled: each case below replaces the catalog items, and
    // the creator works from what is there when it is called.
    const DropContainerCreatorService creator(Catalog, configs, ContentItems, Clock);

    // Three remaining uses of a stackable, open-ready item give three containers, but just one
    // when the item also names a known unlocking configuration. The rest give none: open-ready yet
    // not stackable, an unlocking id that is not configured, stackable yet not open-ready, a
    // reveal type in the wrong case, no tier, and no custom data.
    const struct {
        std::string CustomData;
        bool IsStackable;
        std::size_t Count;
    } cases[]{
        {R"({"dropRevealType":"PremiumPack","tier":1,"openReady":true})", true, 3},
        {R"({"dropRevealType":"PremiumPack","tier":1,"openReady":true,"unlockingConfigId":"slow"})", true, 1},
        {R"({"dropRevealType":"PremiumPack","tier":1,"openReady":true})", false, 0},
        {R"({"dropRevealType":"PremiumPack","tier":1,"unlockingConfigId":"unknown"})", false, 0},
        {R"({"dropRevealType":"PremiumPack","tier":1})", true, 0},
        {R"({"dropRevealType":"premiumPack","tier":1,"openReady":true})", true, 0},
        {R"({"dropRevealType":"PremiumPack","openReady":true})", true, 0},
        {"", true, 0},
    };
    for (const auto& [customData, isStackable, count] : cases) {
        Catalog.CatalogItems = {{.ItemId = "pack", .IsStackable = isStackable, .CustomData = customData}};
        EXPECT_EQ(creator.CreateOwnedDropContainers({.ItemId = "pack", .RemainingUses = 3}).size(), count)
            << customData;
    }

    Catalog.CatalogItems = {{.ItemId = "coins", .CustomData = R"({"contentItems":[]})"},
                            {.ItemId = "pack", .CustomData = R"({"dropRevealType":"EliteBox","tier":2})"}};
    // An item without a reveal type gives an empty result, so callers can ask about items of any
    // kind.
    EXPECT_FALSE(creator.GetDropRevealTypeIfAny("coins")) << "an item that is no container raises nothing";
    EXPECT_EQ(creator.GetDropRevealTypeIfAny(ItemInstance{.ItemId = "pack"}), DropRevealType::EliteBox);
}

// Making containers locally asks for more than building owned ones: the item has to be stackable
// and open-ready. Whatever is wrong with it, the result is an empty list and a log line, not an
// exception.
TEST_F(Containers, ThoseBuiltBeforeTheInventoryKnowsThemAreLeftOutWhenTheCatalogCannotMakeThem) {
    Sim.AllowError("Unable to locally construct open ready container");
    Sim.AllowError("must be set as OpenReady");
    const UnlockingConfigsModel configs;
    const DropContainerCreatorService creator(Catalog, configs, ContentItems, Clock);
    const struct {
        std::string CustomData;
        bool IsStackable;
        std::size_t Count;
        // The third case breaks two rules, being not stackable and having a misspelt reveal type.
        // The expected text shows that stacking is checked first.
        std::string Logged;
    } cases[]{
        {R"({"dropRevealType":"PremiumPack","tier":1,"openReady":true})", true, 2, ""},
        {R"({"dropRevealType":"PremiumPack","tier":1})", true, 0, "must be set as OpenReady"},
        {R"({"dropRevealType":"premiumPack","tier":1,"openReady":true})", false, 0, "is not stackable"},
        {R"({"dropRevealType":"premiumPack","tier":1,"openReady":true})", true, 0, "DropRevealType"},
        // The purchase behind them has gone through: unreadable data must not end the game.
        {R"({"dropRevealType":"PremiumPack","openReady":true})", true, 0, "pack, "},
        {"", true, 0, "needs to have custom data"},
    };
    for (const auto& [customData, isStackable, count, logged] : cases) {
        Catalog.CatalogItems = {{.ItemId = "pack", .IsStackable = isStackable, .CustomData = customData}};
        // Messages add up over the whole test, so each case compares with the count before it. One
        // line is expected per call, though two containers were asked for.
        const int before = Sim.CountMessages(logged);
        EXPECT_EQ(creator.CreateOpenReadyContainerLocally("pack", 2).size(), count) << customData;
        if (!logged.empty()) EXPECT_EQ(Sim.CountMessages(logged), before + 1) << customData;
    }
}

using Campaign = ServicesTest;

// The second number of a row acts as the fans needed for its tier: 199 stays in tier 1 and 200
// reaches tier 10. Tier 11 is not given even to 9000 fans. The entry cost has no sign, so -5
// becomes 5, and the last case shows that losing fans lowers the tier again.
TEST_F(Campaign, FansDecideTierLeagueAndEntryCost) {
    const CampaignConfig config{
        {{1, 10, League::Talent, 0, -5}, {10, 200, League::Pro, 0, 30}, {11, 500, League::Legend, 0, -99}}, {}};
    MatchStartModel matchStart;
    const PlayerDataUsingPreconditions playerData;
    const EntityCreatingServicePreconditions catalog;
    const RemoteConfigModel remoteConfig;
    StoreServicePreconditions store(playerData, catalog, remoteConfig);
    CampaignService campaign(Player, matchStart, config, store);
    campaign.Initialize();
    // Initializing alone does not mark the tier as calculated; that takes a change of the fans.
    EXPECT_FALSE(store.CalculatedTierForPlayer.Value());

    for (const auto [fans, tier, cost] : {std::tuple(199, 1, 5), {200, 10, 30}, {9000, 10, 30}, {10, 1, 5}}) {
        Player.Fans.Set(fans);
        EXPECT_EQ(Player.Tier.Value(), tier) << fans;
        EXPECT_EQ(Player.League.Value(), tier == 1 ? League::Talent : League::Pro) << fans;
        EXPECT_EQ(matchStart.DuelFansEntryCost.Value(), cost) << fans;
    }
    EXPECT_TRUE(store.CalculatedTierForPlayer.Value());
}

} // namespace
} // namespace qd
