/*
 * Runs the real scenes and installers against a configuration service that the test answers by
 * hand, and checks what reaches the models. A test usually loads Boot through the fixture, signs
 * in to add the second scene's fetchers, and then calls Answer or Fail to end a fetch. The order
 * matters, since an answer may come before or after sign-in. The last tests need no engine and
 * read single configuration records from text.
 */
#include <gtest/gtest.h>

#include "domain/cards/card_configurations.h"
#include "domain/cards/inventory_model.h"
#include "domain/config/config_fetchers.h"
#include "domain/config/game_start_configuration.h"
#include "domain/config/guide_config.h"
#include "domain/config/remote_config_initializer.h"
#include "domain/config/store_cards_config.h"
#include "domain/config/tutorial_config.h"
#include "domain/domain_installers.h"
#include "domain/player/player_data.h"
#include "platform/engine/engine.h"
#include "support/simulation.h"

namespace qd {
namespace {

/// A service whose fetches end when the test says so.
class ManualRemoteConfig final : public IRemoteConfig {
public:
    void SetCustomUserId(std::string) override {}
    // Only notes the keys that were asked for. Nothing completes until Answer or Fail is called,
    // and an empty list is the request for everything.
    void Fetch(RemoteConfigAppAttributes, std::vector<std::string> keys) override { Fetches.push_back(keys); }
    Observable<RemoteConfigStatus> FetchCompleted() const override { return _completed; }
    const RemoteConfigValues& Values() const override { return _values; }

    void Answer(RemoteConfigValues values) {
        // The values are replaced before completion is announced, so a subscriber that reads
        // Values() during the call finds the new ones.
        _values = std::move(values);
        _completed.Execute(RemoteConfigStatus::Success);
    }

    /// The values that a failed fetch leaves are those the service held before it.
    void Fail(std::optional<RemoteConfigValues> held = std::nullopt) {
        // Without an argument the previous values stay in place, as when a service keeps its last
        // state.
        if (held) _values = std::move(*held);
        _completed.Execute(RemoteConfigStatus::Failed);
    }

    std::vector<std::vector<std::string>> Fetches;

private:
    RemoteConfigValues _values;
    Command<RemoteConfigStatus> _completed;
};

// SignedIn names Boot as its parent, so what is bound here is also found when a test resolves from
// the SignedIn scene.
void InstallBoot(Container& boot) {
    boot.Bind<EnvironmentPurpose>();
    boot.Bind<KeeperVideoUrlsModel>();
    boot.Bind<InventoryModel>();
    boot.Bind<OnLoanCardsModel>();
    boot.Bind<InventoryServicePreconditions>();
    InstallMatchEssentials(boot);
    InstallRemoteConfig(boot);
    InstallPreconditions(boot);
}

// These fetchers exist only after sign-in. A fetch that ended earlier has to reach them through
// what the Boot scene remembers.
void InstallSignedIn(Container& scene) {
    scene.Bind<UnlockingConfigDataContainer>();
    scene.Bind<UnlockingConfigsModel>();
    scene.Bind<UnlockingConfigsFetcher>();
    scene.Bind<FeedbackPopupConfig>();
    scene.Bind<FeedbackPopupPreconditions>();
    scene.Bind<FeedbackPopupConfigFetcher>();
    scene.Bind<RemoteConfigRefresher>();
}

class RemoteConfiguration : public testing::Test {
protected:
    RemoteConfiguration() {
        // The service must be bound at the root before Boot loads, so that it is there when Boot's
        // objects ask for IRemoteConfig.
        engine.Root().BindInstance<IRemoteConfig>(service);
        simulation.Await(engine.Scenes().Load("Boot"));
    }

    template <class T>
    T& Get() {
        // Resolves from the innermost scene that is loaded, so the same call works before and
        // after SignIn.
        return engine.Scenes().ContextOf(engine.Scenes().IsLoaded("SignedIn") ? "SignedIn" : "Boot").Resolve<T>();
    }

    void SignIn() { simulation.Await(engine.Scenes().Load("SignedIn")); }
    bool InventoryMayLoad() { return Get<InventoryServicePreconditions>().DynamicUnlockingConfigsProcessed.Value(); }

    // Members are destroyed in reverse order: the engine goes first, while the service it refers
    // to and the simulation it was built with still exist.
    Simulation simulation;
    ManualRemoteConfig service;
    Engine engine{simulation.Folder("profile"),
                  1,
                  {{.Name = "Boot", .Install = InstallBoot},
                   {.Name = "SignedIn", .Parents = {"Boot"}, .Install = InstallSignedIn},
                   {.Name = "RequiredUpdate"}}};
};

TEST_F(RemoteConfiguration, FetchesAllOnceThenOnlyTheVersionAfterAQuarterOfAnHour) {
    auto& model = Get<RemoteConfigModel>();
    model.Initialize.Execute();
    model.Initialize.Execute();
    // The flag is already true although the service has not answered, so it does not tell that
    // values have arrived.
    EXPECT_TRUE(model.RemoteConfigInitialized.Value());
    SignIn();

    simulation.Skip(14min + 50s);
    // Two Initialize calls gave a single fetch with an empty key list, and 14 min 50 s is still
    // too early for another.
    EXPECT_EQ(service.Fetches, (std::vector<std::vector<std::string>>{{}}));
    simulation.Skip(11s);
    // At 15 min 1 s the interval has passed, yet two requests in a row lead to no more than one
    // further fetch.
    model.RequestRefreshCheck.Execute();
    model.RequestRefreshCheck.Execute();
    ASSERT_EQ(service.Fetches.size(), 2u);
    EXPECT_EQ(service.Fetches[1], std::vector<std::string>{"requiredVersion"});
    simulation.Skip(16min);
    // No request is made this time, so the check also runs by itself.
    EXPECT_EQ(service.Fetches.size(), 3u);
}

TEST_F(RemoteConfiguration, AFailedFirstFetchOpensTheGatesWithTheShippedDefaults) {
    simulation.AllowError("Failed to load remote config");
    // The failure comes before sign-in, so the fetchers are built afterwards and must still open
    // their gates.
    service.Fail();
    SignIn();
    EXPECT_TRUE(InventoryMayLoad());
    EXPECT_TRUE(Get<UnlockingConfigsModel>().GetUnlockingConfig("standard"));
    // Compares addresses: the gate receives the bound shipped instance itself, not a copy.
    EXPECT_EQ(Get<FeedbackPopupPreconditions>().FeedbackPopupConfig.Value(), &Get<FeedbackPopupConfig>());
}

TEST_F(RemoteConfiguration, TheRefresherHandsOnWhatAFailedFetchLeaves) {
    simulation.AllowError("Failed to load remote config");
    service.Fail();
    SignIn();
    const RemoteConfigValues held{{"requiredVersion", R"({"requiredVersion": "0.0.1"})"}};
    // The first failure is over before the refresher exists; this second one comes after sign-in
    // and brings values, which must be passed on despite the failed status.
    service.Fail(held);
    EXPECT_EQ(Get<RemoteConfigModel>().ConfigResponse.Value(), held);
}

TEST_F(RemoteConfiguration, UnusableUnlockingConfigsLeaveTheShippedOnes) {
    simulation.AllowError("Unable to create UnlockingConfig with id new");
    simulation.AllowError("unlockingConfigs");
    SignIn();
    // Signing in alone does not open the gate while the first fetch is unanswered.
    EXPECT_FALSE(InventoryMayLoad());
    const auto withMedia = [](const std::string& media) {
        return R"({"unlockingConfigs": [{"unlockingConfigId": "new", "dropRevealType": "EliteBox",
                   "unlockingMedia": ")" +
               media + R"("}]})";
    };
    // The first answer has no value for the key at all.
    const std::vector<std::optional<std::string>> values{std::nullopt, "{}", R"({"unlockingConfigs": []})",
                                                         R"({"unlockingConfigs": 3})", withMedia("golden")};
    for (const auto& value : values) {
        // Resets the flag before each answer; otherwise the true left by the previous one would
        // hide a fetcher that did not report.
        Get<InventoryServicePreconditions>().DynamicUnlockingConfigsProcessed.Set(false);
        service.Answer(value ? RemoteConfigValues{{"unlockingConfigs", *value}} : RemoteConfigValues{});
        EXPECT_TRUE(InventoryMayLoad()) << value.value_or("absent");
        EXPECT_TRUE(Get<UnlockingConfigsModel>().GetUnlockingConfig("standard")) << value.value_or("absent");
    }
    // The same document with a known medium is accepted, which shows that "golden" alone was the
    // reason for the refusal above.
    service.Answer({{"unlockingConfigs", withMedia("premium")}});
    EXPECT_EQ(Get<UnlockingConfigsModel>().GetUnlockingConfig("new").value().IconAssetAddress,
              "T1_matchPack_premium_pack");
}

TEST_F(RemoteConfiguration, AKeeperTakesItsFirstListedAddress) {
    // Keeper 1 is listed twice and keeps the first address. The entry for 999 matches no keeper
    // and is passed over, and the remaining keepers keep their shipped address.
    service.Answer({{"keeperVideoUrls", R"({"keeperVideoUrls": [{"keeperId": 1, "videoUrl": "first"},
        {"keeperId": 1, "videoUrl": "second"}, {"keeperId": 999, "videoUrl": "nobody's"}]})"}});
    for (const auto& keeper : Get<CardConfigurations>().Keepers)
        EXPECT_EQ(keeper.VideoConfigUrl, keeper.CardId == 1 ? "first" : "clips/keeper");
}

TEST_F(RemoteConfiguration, AStorePriceOfNoRarityIsRefusedAndThePricesStay) {
    simulation.AllowError("StoreCardsConfigFetcher");
    // The reference is taken before the answer, so the later checks would see a change made in
    // place.
    const auto& store = Get<StoreCardsConfig>();
    const int price = store.Price(3, CardRarity::Gold, 2);
    service.Answer({{"storeCardsConfig", R"({"cardPriceTierMultipliers": [{"cardRarity": "Goldd", "multiplier": 9}],
                                            "cardQuantityRarityMultipliers": []})"}});
    EXPECT_EQ(simulation.CountMessages("Invalid string card rarity \"Goldd\" in StoreCardsConfig"), 1);
    EXPECT_EQ(store.Price(3, CardRarity::Gold, 2), price);
    // The refused document also carried an empty quantity list; that it was not taken over shows
    // that the document is rejected as a whole.
    EXPECT_FALSE(store.CardQuantityRarityMultipliers.empty());
}

TEST_F(RemoteConfiguration, ATooOldVersionLeavesOnlyTheUpdateScene) {
    // Running a few steps first shows that the update scene does not come up without a required
    // version.
    simulation.Step(5);
    EXPECT_FALSE(engine.Scenes().IsLoaded("RequiredUpdate"));
    service.Answer({{"requiredVersion", R"({"requiredVersion": "999.0.0"})"}});
    simulation.Step(5);
    EXPECT_TRUE(engine.Scenes().IsLoaded("RequiredUpdate"));
    EXPECT_FALSE(engine.Scenes().IsLoaded("Boot"));
}

TEST(ConfigRecords, VersionsCompareAsThreeNumbers) {
    const Simulation simulation;
    const std::map<std::string, bool> blocks{{"1.10.2", false}, {"1.10.3", true}, {"1.9.9", false}, {"1.10.2.7", false},
                                             {"2.0.0", true},   {"2.0", false},   {"2.x.0", false}};
    for (const auto& [required, expected] : blocks)
        EXPECT_EQ(IsVersionTooOld("1.10.2", required), expected) << required;
    EXPECT_EQ(simulation.CountMessages("Invalid version format"), 2);
}

TEST(ConfigRecords, DifficultyIsTheHighestStepReached) {
    // The steps are unsorted and 100 appears twice. With 499 the highest step reached is 100, and
    // the later of its two entries gives 2; 500 itself already counts as reached. 49 reaches no
    // step and gets the fallback 100.
    const GameStartConfiguration game{.MatchDifficulties = {{500, 3}, {100, 1}, {100, 2}, {50, 0}}};
    EXPECT_EQ(game.DifficultyFor(499).Difficulty, 2);
    EXPECT_EQ(game.DifficultyFor(500).Difficulty, 3);
    EXPECT_EQ(game.DifficultyFor(49).Difficulty, 100);
}

TEST(ConfigRecords, StorePriceListsAreReadUnderCrossedNames) {
    // The key "cardPriceTierMultipliers" holds rarities and "cardPriceRarityMultipliers" holds
    // tiers. Reading crosses them into the members that fit, so straightening the names on one
    // side only would break stored documents.
    const auto store = FromJsonText<StoreCardsConfig>(R"({
        "cardPriceTierMultipliers": [{"cardRarity": "Gold", "multiplier": 4}],
        "cardPriceRarityMultipliers": [{"tier": 2, "multiplier": 1.5}],
        "storeCardCalculationConfigs": [{"cardType": "Keeper", "tierRange": {"min": 1, "max": 3}}]})");
    EXPECT_EQ(store.CardPriceRarityMultipliers.at(0).CardRarity(), CardRarity::Gold);
    EXPECT_EQ(store.CardPriceTierMultipliers.at(0).Tier, 2);
    EXPECT_EQ(store.StoreCardCalculationConfigs.at(0).Description(),
              "CONFIG: ((tierRange: [1 - 3], cardType: Keeper, cardRarity: random))");
}

TEST(ConfigRecords, AStoreCardRuleThatGivesItsSpecificCardIsToldByItEvenEmpty) {
    // A null specific card counts as not given, and the rule is then told by tier, type and
    // rarity, with "random" for what is absent. A given card replaces all three, even if a rarity
    // is set.
    for (const auto& [rule, description] : std::vector<std::pair<std::string, std::string>>{
             {R"({"cardRarity": "Gold"})", "CONFIG: ((tierRange: random, cardType: random, cardRarity: Gold))"},
             {R"({"cardRarity": "Gold", "specificCardPlayFabId": null})",
              "CONFIG: ((tierRange: random, cardType: random, cardRarity: Gold))"},
             {R"({"cardRarity": "Gold", "specificCardPlayFabId": ""})", "CONFIG: (( specificCardPlayFabId:  ))"},
             {R"({"specificCardPlayFabId": "Striker_105"})", "CONFIG: (( specificCardPlayFabId: Striker_105 ))"},
         })
        EXPECT_EQ(FromJsonText<StoreCardCalculationConfig>(rule).Description(), description) << rule;
}

TEST(ConfigRecords, AGuideNeedsItsTargetCard) {
    // The upgrade guide is complete here; the assignment guide lacks its target card, and that
    // alone makes reading throw.
    EXPECT_THROW(FromJsonText<GuideConfig>(R"({"cardUpgradeGuideConfig": {"targetCardPlayFabId": "a"},
                                               "cardAssignmentGuideConfig": {"useNarrator": true}})"),
                 JsonError);
}

TEST(ConfigRecords, TheNextTutorialMatchIsTheFirstOpenOneForTheFans) {
    const auto tutorial = FromJsonText<TutorialConfig>(R"({"matches": [
        {"matchId": "one", "maxFans": 30, "rounds": [{"playerRole": "keeper", "steps": [{"type": "delay"}]}]},
        {"matchId": "two", "minFans": 30, "maxFans": 60}]})");
    EXPECT_TRUE(tutorial.Matches[0].RoundConfigs.at(0).Steps);
    EXPECT_EQ(tutorial.NextMatch({}, 30), &tutorial.Matches[0]);
    // Both limits are inclusive: 30 fans fit "one" by its maximum and "two" by its minimum, and
    // finishing "one" moves on to "two". The results point into tutorial.Matches, so they are
    // valid only as long as it is.
    EXPECT_EQ(tutorial.NextMatch({{"one"}}, 30), &tutorial.Matches[1]);
    EXPECT_FALSE(tutorial.NextMatch({{"one"}}, 29));
    EXPECT_FALSE(tutorial.NextMatch({}, 61));
}

} // namespace
} // namespace qd
