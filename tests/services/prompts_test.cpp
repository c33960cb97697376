/*
 * Tests the prompts that reach out to the player: private offers, the feedback popup and rewarded
 * ads. Offer states are first derived by the bare rules from a history, the statistics and a fixed
 * time, then followed through the controller by its log lines. The feedback test fires the game
 * event and watches for a popup request within a window of seconds. The ads tests share a fixture
 * that ticks the service every frame, counts rewards and collects log lines, so they can drive the
 * local video from request to reward.
 */
#include "app/environment/environment_setup_data.h"
#include "domain/config/config_records.h"
#include "domain/preconditions/preconditions.h"
#include "domain/session/user_session_model.h"
#include "foundation/foundation_installer.h"
#include "foundation/preferences/game_preferences_repository.h"
#include "foundation/records/feedback_popup_history.h"
#include "foundation/widgets/general_popup_model.h"
#include "platform/engine/application.h"
#include "platform/runtime/console.h"
#include "platform/runtime/container.h"
#include "platform/services/ads/local_rewarded_video.h"
#include "services/ads/ads_service.h"
#include "services/feedback/feedback_popup_controller.h"
#include "services/offers/private_offer_rules.h"
#include "services/offers/private_offers_config.h"
#include "services/offers/private_offers_controller.h"
#include "services/offers/private_offers_service.h"
#include "services/store/store_product.h"
#include "services_fixture.h"
#include "support/mock_analytics.h"
#include "support/mock_hosted_backend.h"

namespace qd {
namespace {

using PrivateOffers = ServicesTest;

// The cases pin the order of the rules: bought, group bought, passed on, in progress, statistics,
// earlier offers, trigger. Each history satisfies several rules where it can, so that swapping two
// of them would change a result.
TEST_F(PrivateOffers, TheFirstRuleThatAppliesDecides) {
    using enum PrivateOfferPhase;
    const DateTime now = Clock.Now;
    const std::vector<PrivateOfferConfig> offers{
        {"offer", "", 0, "group", "", 30, {{"earlier", 60}}, {{"PacksOpened", 3}}},
        {"sibling", "", 0, "group", "", 30, {}, {}},
    };
    // A history lists the offers started, then those passed on, both with their times, then the
    // ids bought. Both time limits include their last moment: started exactly 30 minutes ago is
    // still in progress and a second more is passed on, while "earlier" has to be passed on for a
    // full 60 minutes before the offer waits for its trigger. An offer that has started no longer
    // needs its statistics, hence the 0 packs.
    const struct {
        PrivateOffersHistory History;
        int PacksOpened;
        PrivateOfferPhase Phase;
    } cases[]{
        {{{}, {{"offer", now}}, {"sibling", "offer"}}, 3, OfferAlreadyPurchased},
        {{{{"offer", now}}, {}, {"sibling"}}, 3, GroupAlreadyPurchased},
        {{{{"offer", now}}, {{"offer", now}}, {"unknown"}}, 3, PassedOn},
        {{{{"offer", now - 30min}}, {}, {}}, 0, InProgress},
        {{{{"offer", now - 30min - 1s}}, {}, {}}, 0, PassedOn},
        {{}, 2, WaitingForPlayerStatsPreconditions},
        {{}, 3, WaitingForPassedOfferPreconditions},
        {{{}, {{"earlier", now - 60min + 1s}}, {}}, 3, WaitingForPassedOfferPreconditions},
        {{{}, {{"earlier", now - 60min}}, {}}, 3, WaitingForTrigger},
    };
    PlayerStatistics statistics;
    for (const auto& [history, packsOpened, phase] : cases) {
        statistics.PacksOpened.Set(packsOpened);
        const PrivateOfferRules rules{offers, history, statistics, now};
        // Compared as text so that a failure names the phases.
        EXPECT_EQ(ToString(rules.DeriveState(offers[0])->Phase), ToString(phase));
    }
    const PrivateOffersHistory runOut{{{"offer", now - 30min - 1s}}, {}, {}};
    EXPECT_EQ((PrivateOfferRules{offers, runOut, statistics, now}.DeriveState(offers[0])->Since), now)
        << "an offer whose time ran out is passed on now, not when its time ended";

    Sim.AllowError("Invalid player statistic");
    const PrivateOffersHistory empty;
    // The required value is 0, which any count would meet, so the missing state comes from the
    // name alone: statistics are looked up by exact case.
    EXPECT_FALSE((PrivateOfferRules{offers, empty, statistics, now}.DeriveState(
        {"typo", "", 0, "", "", 30, {}, {{"packsOpened", 0}}})));
}

// A recalculation may find that an offer has lost its state. The controller then has to log None
// instead of relying on there being one.
TEST_F(PrivateOffers, AnOfferWhoseStateCanNoLongerBeToldIsLoggedAsSuch) {
    testing::NiceMock<MockHostedBackend> backend;
    testing::NiceMock<MockAnalytics> analytics;
    PrivateOffersService service{Player, analytics, backend};
    PrivateOffersModel model;
    PrivateOffersPreconditions preconditions;
    StoreModel store;
    PlayerStatistics statistics;
    QDEventsModel events;
    PrivateOffersController controller(model, preconditions, service, store, Player, statistics, events,
                                       EnvironmentPurpose::QA, Clock);
    controller.Initialize();
    // Bought, it has a state, though the statistic it asks for does not exist.
    const PrivateOffersRemoteConfig config{
        {{"offer", "Bundle", 0, "", "PlayerReturnedToDashboardFromFinishedMatch", 30, {}, {{"unknown", 1}}}}};
    // The preconditions take a pointer, so the configuration has to stay alive as long as the
    // controller may read it.
    preconditions.FetchedPrivateOffersRemoteConfig.Set(&config);
    preconditions.PrivateOffersStoreProducts.Set(std::vector{std::make_shared<GenericStoreProduct>(
        "Bundle", RealMoneyPrice{"$4.99", 4.99, "USD"}, StoreItemData{}, CatalogItemData{}, "AndroidRealMoneyStore")});
    // Being bought is decided before the statistics are looked at, so the unknown statistic raises
    // no error yet. That is why the error is allowed only further down.
    Player.PrivateOffersHistory.Set(PrivateOffersHistory{{}, {}, {"offer"}});
    Sim.Run(1s);
    ASSERT_EQ(Sim.CountMessages("State: OfferAlreadyPurchased"), 1);

    // Another account's history, recomputed before the offers are built again from it.
    Sim.AllowError("Invalid player statistic");
    Player.PrivateOffersHistory.Set(PrivateOffersHistory{});
    // Executed straight after the new history with no simulated time between, so the recalculation
    // meets offers still built from the old one.
    statistics.PlayerStatisticUpdated.Execute();
    EXPECT_EQ(Sim.CountMessages("PrivateOffer: offer, Product: Bundle. State: None"), 1);
}

// An id may appear in several configurations, and a bought id is resolved to the first of them.
// Here that one has no group, so buying "bought" leaves "member" open even though the second
// configuration shares its group.
TEST_F(PrivateOffers, ABoughtOfferClosesTheGroupOfTheFirstConfigurationWithItsId) {
    const std::vector<PrivateOfferConfig> offers{
        {"bought", "", 0, "", "", 30, {}, {}},
        {"bought", "", 0, "group", "", 30, {}, {}},
        {"member", "", 0, "group", "", 30, {}, {}},
        {"chained", "", 0, "chain", "", 30, {}, {}},
    };
    PlayerStatistics statistics;
    const auto phaseOf = [&](std::vector<std::string> bought, const PrivateOfferConfig& offer) {
        const PrivateOffersHistory history{{}, {}, std::move(bought)};
        return ToString(PrivateOfferRules{offers, history, statistics, Clock.Now}.DeriveState(offer)->Phase);
    };
    EXPECT_EQ(phaseOf({"bought"}, offers[2]), "WaitingForTrigger");
    // A bought id that no configuration knows is passed over and does not stop the search, so
    // "member" after it still closes its group.
    EXPECT_EQ(phaseOf({"unknown", "member"}, offers[2]), "OfferAlreadyPurchased");
    EXPECT_EQ(phaseOf({"unknown", "member"}, offers[1]), "GroupAlreadyPurchased");
    EXPECT_EQ(phaseOf({"member"}, offers[3]), "WaitingForTrigger");
}

using FeedbackPopup = ServicesTest;

// The popup is requested only if the account is newer than the configured date, enough matches
// were played, nothing was answered, fewer than two dismissals are recorded and the last one is at
// least 24 hours old.
TEST_F(FeedbackPopup, AsksOnlyWhenEveryRuleAllows) {
    // The popup model and the preferences come from a started container with the real installers;
    // the other models are plain objects the test can set directly.
    Application application(Sim.Folder("profile"));
    Container ui("Ui");
    ui.BindInstance(application);
    InstallPersistence(ui);
    InstallCommonUiComponents(ui);
    InstallCommonUi(ui);
    ui.Start();
    auto& popups = ui.Resolve<GeneralPopupModel>();
    auto& preferences = ui.Resolve<GamePreferencesRepository>();

    const DateTime now = Clock.Now;
    const FeedbackPopupConfig config{now, "PlayerReturnedToDashboardFromFinishedMatch", {{"MatchesPlayed", 3}}, 2, 24};
    FeedbackPopupPreconditions gate;
    gate.FeedbackPopupConfig.Set(&config);
    QDEventsModel events;
    PlayerStatistics statistics;
    UserDataModel user;
    FeedbackPopupController controller(popups, gate, events, statistics, user, preferences, Clock);
    controller.Initialize();

    // The edges matter: an account created exactly at the configured time is too old, and a
    // dismissal exactly 24 hours ago no longer blocks. Two dismissals block for good, however long
    // ago they were.
    const struct {
        const char* Name;
        int MatchesPlayed;
        DateTime AccountCreated;
        FeedbackPopupHistory History;
        bool Asks;
    } cases[]{
        {"never asked", 3, now + 1s, {}, true},
        {"too few matches", 2, now + 1s, {}, false},
        {"an old account", 3, now, {}, false},
        {"answered", 3, now + 1s, {true, {}}, false},
        {"dismissed lately", 3, now + 1s, {false, {now - 23h - 30min}}, false},
        {"dismissed a day ago", 3, now + 1s, {false, {now - 24h}}, true},
        {"dismissed twice", 3, now + 1s, {false, {now - 900h, now - 800h}}, false},
    };
    for (const auto& each : cases) {
        statistics.MatchesPlayed.Set(each.MatchesPlayed);
        user.PlayFabAccountCreatedAt = each.AccountCreated;
        preferences.FeedbackPopupHistory.Set(ToJsonText(each.History));
        Owner listening;
        // The wait begins before the event, so a request raised by it cannot be missed.
        const auto request = popups.RequestPopup.Wait(listening);
        events.NewEvent.Execute(QDEvent::PlayerReturnedToDashboardFromFinishedMatch);
        // The request is delayed: none may come within 4.5 s of the event, and one that is due has
        // to be there by 5.5 s.
        Sim.Run(4.5s);
        EXPECT_FALSE(request.IsDone());
        Sim.Run(1s);
        EXPECT_EQ(request.IsDone(), each.Asks) << each.Name;
    }
}

// The members are declared in the order they depend on each other: the service refers to those
// above it, and the button computer to the service.
struct Ads : ServicesTest {
    Ads() {
        // Listening begins before the service is initialized, so the lines of its start are
        // collected too.
        Console::Listen(Sim, [this](LogType, const std::string& line) {
            if (line.contains("Ads") || line.contains("Rewarded videos")) Lines.push_back(line);
        });
        Service.Initialize();
        EveryFrame(Sim, [this] { Service.Tick(); });
        Model.GrantPlayerReward.Subscribe(Sim, [this] { ++Rewards; });
    }

    // Hands over the ads configuration, by pointer to a member that lives as long as the fixture,
    // and gives the service two frames to react.
    void Load() {
        Gate.AdsConfig.Set(&Config);
        Sim.Step(2);
    }

    Application App{Sim.Folder("profile")};
    AdsConfig Config;
    AdsPreconditions Gate;
    AdsModel Model;
    LocalRewardedVideo Video;
    EnvironmentSetupData Environment{.AdsAppKeyIos = "0a1b2c3d4", .AdsAppKey = "9f8e7d6c5"};
    AdsService Service{Model, Gate, Video, App, Environment};
    const AdButtonStateComputer Button{Model, Service};
    const AdRequest Request{AdPlacements::EnergyRefill, EnergyAdReward{}};
    int Rewards = 0;
    std::vector<std::string> Lines;
};

TEST_F(Ads, StartWithTheKeyOfTheSettingsBeforeTheyLoadAndSayEachStep) {
    // Position of the first line with the text, or the number of lines when there is none.
    const auto index = [&](std::string_view text) {
        return std::ranges::find_if(Lines, [&](const std::string& line) { return line.contains(text); }) -
               Lines.begin();
    };
    Sim.Step(2);
    EXPECT_LT(index("the local stand-in, with the placements ENERGY_REFILL, IAP_STORE, PACK_SPEEDUP"),
              index("Ads service Start"));
    EXPECT_LT(index("Ads service Start"),
              index("advertising identifier: tracking enabled false, error 'This platform"));
    // A missing line counts as the end of the list, which would satisfy the comparison before.
    // This check closes the chain: with all three it is certain that each line exists and that
    // they come in order.
    EXPECT_LT(index("advertising identifier"), std::ssize(Lines));
    EXPECT_EQ(Sim.CountMessages("ads initialization completed event"), 1);
    EXPECT_EQ(Sim.CountMessages("Rewarded videos: InitializationCompleted"), 1) << "debug output in a debug build";

    Load();
    Model.RequestAd.Execute(Request);
    Sim.Step(2);
    // Clicked while the film is showing. The six seconds after it are enough for the film to end
    // and the reward to be paid.
    Video.Click();
    Sim.Run(6s);
    EXPECT_EQ(Sim.CountMessages("rewarded video Clicked event"), 1);
    EXPECT_EQ(Rewards, 1);
    Video.Click();
    Sim.Step(2);
    EXPECT_EQ(Sim.CountMessages("rewarded video Clicked event"), 1) << "no film, nothing to tap";

    // Without a key nothing starts, and so nothing loads.
    LocalRewardedVideo video;
    video.Init("");
    video.Load();
    Sim.Step(2);
    EXPECT_FALSE(video.IsAvailable());
}

TEST_F(Ads, AreOfferedFromTheirConfigurationUntilThePlacementsCap) {
    EXPECT_EQ(Button.ComputeFrom(AdPlacements::EnergyRefill), AdButtonState::NoAdAvailable);
    Load();
    // Runs one time more than the cap: the last request is refused with an error and pays nothing.
    for (int video = 0; video <= RewardsPerPlacement; ++video) {
        Model.RequestAd.Execute(Request);
        Sim.Run(6s);
    }
    EXPECT_EQ(Rewards, RewardsPerPlacement);
    EXPECT_EQ(
        Sim.CountMessages("rewarded video show failed event: error code 2, The placement ENERGY_REFILL is capped"), 1);
    EXPECT_EQ(Sim.CountMessages("ad ready event"), 1);
    EXPECT_GE(Sim.CountMessages("Add available event"), 1);
    EXPECT_GE(Sim.CountMessages("rewarded video unavailable event"), 1);
    EXPECT_EQ(Button.ComputeFrom(AdPlacements::EnergyRefill), AdButtonState::NoAdAvailable);
    // The cap belongs to one placement, so another can still show ads. After an hour the capped
    // one opens again.
    EXPECT_EQ(Button.ComputeFrom(AdPlacements::PackSpeedUp), AdButtonState::AdAvailable);
    Sim.Skip(1h);
    EXPECT_EQ(Button.ComputeFrom(AdPlacements::EnergyRefill), AdButtonState::AdAvailable);
}

// Pausing has to hold both halves, the film and the payment after it.
TEST_F(Ads, NeitherPlayNorPayWhileTheGameIsPaused) {
    Load();
    Model.RequestAd.Execute(Request);
    App.Paused.Set(true);
    // Ten seconds would be plenty for the film if the game were running.
    Sim.Run(10s);
    EXPECT_TRUE(Video.Showing().Value());

    App.Paused.Set(false);
    ASSERT_TRUE(Sim.RunUntil([&] { return !Video.Showing().Value(); }));
    // Paused again in the short gap between the end of the film and its reward, which then waits
    // until the game goes on.
    App.Paused.Set(true);
    Sim.Run(1s);
    EXPECT_EQ(Rewards, 0);
    App.Paused.Set(false);
    Sim.Step(2);
    EXPECT_EQ(Rewards, 1);
}

} // namespace
} // namespace qd
