/*
 * Runs the dashboard in a simulated client and checks that its pages, popups and bars follow the
 * models. The tests write into the models of the scene, let simulated time pass, and then read the
 * screen or the page that navigation has come to. Presses and drags go the other way, from the
 * screen back to the models. A shared fixture holds the world and the client, and its Enter has to
 * run first, since there is no client before it.
 */
#include <gmock/gmock.h>

#include "app/debug/debug_panel.h"
#include "app/languages/languages_model.h"
#include "app/navigation/core_navigation_model.h"
#include "dashboard/bars/currencies_bar_model.h"
#include "dashboard/entry/game_entry_service.h"
#include "dashboard/navigation/dashboard_navigation_model.h"
#include "dashboard/play/play_page_model.h"
#include "domain/backend/connections.h"
#include "domain/config/game_start_configuration.h"
#include "domain/config/tutorial_config.h"
#include "domain/containers/drop_containers_model.h"
#include "domain/leaderboard/leaderboards_model.h"
#include "domain/player/player_model.h"
#include "domain/teams/teams_model.h"
#include "foundation/preferences/game_preferences_repository.h"
#include "foundation/records/feedback_popup_history.h"
#include "foundation/widgets/general_popup_model.h"
#include "foundation/widgets/overlay_loading_model.h"
#include "journeys/support/client.h"
#include "platform/runtime/message_broker.h"

namespace qd {
namespace {

using testing::HasSubstr;
using Path = DashboardNavigationPath;

struct Dashboard : testing::Test {
    void Enter() {
        Time.SkipTutorial();
        Player.emplace(Time);
        Player->SignInAsGuest();
        Player->WaitForScene("Dashboard");
        Time.Run(1s);
    }

    // Looks the object up in the Dashboard scene's own scope, so the scene has to be loaded when
    // this is called.
    template <class T>
    T& Get() {
        return Player->Get<T>("Dashboard");
    }

    Path CurrentPage() { return Get<DashboardNavigationModel>().CurrentPath.Value(); }
    void OpenPlayPage() { Player->Press("homePage > play"); }
    void RequestPopup(GeneralPopupType kind) { Get<GeneralPopupModel>().RequestPopup.Execute(kind); }

    World Time;
    std::optional<Client> Player;
};

TEST_F(Dashboard, BarsShowThePlayerAndLeadToThePages) {
    Enter();
    EXPECT_EQ(CurrentPage(), Path::Home);
    EXPECT_EQ(Player->TextOf("currenciesBar > energy"), "100/100");
    Get<PlayerModel>().Level.Set(3);
    Get<PlayerModel>().Experience.Set(250);
    EXPECT_EQ(Player->TextOf("infoBar > xp"), "250/300XP");
    EXPECT_EQ(Player->TextOf("levelBar > level"), "3");
    EXPECT_EQ(Player->TextOf("levelBar > currentXp"), "250xp");
    EXPECT_EQ(Player->TextOf("levelBar > maxXp"), "/300xp");
    EXPECT_NEAR(Player->WaitFor("levelBar > fill").property("value").toReal(), 0.83, 0.01);
    EXPECT_TRUE(Player->Shows("tabStore > badge"));
    Player->Save("dashboard_bars");

    Player->Press("tabLeague");
    Player->WaitFor("toast");
    EXPECT_EQ(CurrentPage(), Path::Home);
    Player->Press("currenciesBar > gems");
    EXPECT_EQ(CurrentPage(), Path::Store);
    // Leaves the store again without waiting for its scene. The wait below lets that loading
    // finish, and one more second shows whether its late scrolling takes the player back.
    Player->Press("tabMyCards");
    EXPECT_EQ(CurrentPage(), Path::MyCards);
    EXPECT_TRUE(Time.RunUntil([&] { return Player->Scenes().IsLoaded("Store"); }));
    Time.Run(1s);
    EXPECT_EQ(CurrentPage(), Path::MyCards) << "the store took the player back when it cleared its queued category";
    {
        // A balance's plus opens the store at its beginning, and on the dashboard asks the flow for nothing.
        int flowTriggers = 0;
        Owner watch;
        Player->Get<CoreNavigationModel>().Navigate.Subscribe(watch, [&] { ++flowTriggers; });
        Player->Press("currenciesBar > coins > openStore");
        EXPECT_EQ(CurrentPage(), Path::Store);
        EXPECT_FALSE(Get<PlayerCurrenciesBarModel>().QueuedStoreCategoryScroll.Value());
        EXPECT_EQ(flowTriggers, 0);
        Player->Press("tabMyCards");
    }

    Get<MessageBroker>().Publish(EmitCurrenciesEvent{Currency::GlintCoins, 250, {187, 400}});
    Player->Save("dashboard_flying_coins", 1.2s);
    EXPECT_EQ(Player->FindAll("flyingCurrency").size(), 50u);
    Player->WaitUntilGone("flyingCurrency", 1.4s);
}

TEST_F(Dashboard, EnergyRechargesPointByPointAndRestsWhenFull) {
    Enter();
    OpenPlayPage();
    Property<int>& energy = Get<PlayerModel>().Energy;
    energy.Set(98);
    Get<PlayerModel>().NextEnergyRechargeInSeconds.Set(5);
    Time.Run(1.1s);
    // The first tick shows the number before taking a second off, so 0:05 still stands after 1.1
    // s.
    EXPECT_EQ(Player->TextOf("energyCountdown"), "0:05");
    // The countdown goes on while a match has the dashboard's place.
    Time.Await(Player->Scenes().Unload("Dashboard"));
    Time.Run(5.2s);
    Time.Await(Player->Scenes().Load("Dashboard"));
    OpenPlayPage();
    EXPECT_EQ(energy.Value(), 99);
    // Goes second by second rather than in one leap, so the countdown gets each of its ticks.
    const auto pass = [&](int seconds) {
        for (int second = 0; second < seconds; ++second) Time.Skip(1s);
    };
    // A point takes about six minutes. The one before came while the scene was unloaded, so 356 s
    // from here is still too early and 366 s is enough.
    pass(356);
    EXPECT_EQ(energy.Value(), 99);
    pass(10);
    EXPECT_EQ(energy.Value(), 100);
    EXPECT_FALSE(Player->Shows("energyCountdown"));

    // Dropping from full starts a whole new period, so three seconds later it reads
    // 5:50-something; the last digit is left open.
    energy.Set(88);
    pass(3);
    EXPECT_EQ(energy.Value(), 88);
    EXPECT_THAT(Player->TextOf("energyCountdown"), testing::StartsWith("5:5"));

    // A recharge already overdue shows how long ago, and brings its point at the first tick.
    Get<PlayerModel>().NextEnergyRechargeInSeconds.Set(-7);
    pass(1);
    EXPECT_EQ(Player->TextOf("energyCountdown"), "0:07");
    EXPECT_EQ(energy.Value(), 89);
}

TEST_F(Dashboard, GameEntryChecksThePlayerAndChoosesTheMatch) {
    using Trigger = CoreNavigationTrigger;
    Enter();
    auto& player = Get<PlayerModel>();
    auto& matchStart = Get<MatchStartModel>();
    // These two take the place of the game's own models, so that the service's answers land in the
    // outcome and neither move the real flow nor open a popup.
    CoreNavigationModel navigation;
    GeneralPopupModel popups;
    const auto entry = Get<Container>().Create<GameEntryService>(player, navigation, popups);
    std::string outcome;
    navigation.Navigate.Subscribe(*entry, [&](Trigger trigger) { outcome += ToString(trigger); });
    popups.RequestPopup.Subscribe(*entry, [&](GeneralPopupType kind) { outcome += ToString(kind); });
    // Both kinds of answer are appended to one string, so an entry that navigated and also opened
    // a popup would fail the comparison. The flag is cleared first, as an earlier entry may have
    // set it, and the answer must come before RequestGameEntrance returns.
    const auto enter = [&](int energy, int fans) {
        outcome.clear();
        matchStart.MatchStartInProgress.Set(false);
        player.Energy.Set(energy);
        player.Fans.Set(fans);
        entry->RequestGameEntrance();
        return outcome;
    };
    // Here 50 is the number of fans from which a duel goes online: 49 starts it offline, 50
    // online. The rows after it pair fans with bot difficulty.
    Get<GameStartConfiguration>() = {true, true, 0, 50, {{0, 10}, {100, 20}, {100, 30}}};

    EXPECT_EQ(enter(11, 0), "LowOnEnergy");
    EXPECT_FALSE(matchStart.MatchStartInProgress.Value());
    {
        // A duel that runs has been paid for; one that has not begun or is over has not.
        struct RunningDuel final : IGameStateConnection, Owner {
            const Property<GameStateModelPtr>& GameState() const override { return State; }
            BackendTask<> Start() override { co_return {}; }
            BackendTask<> Stop() override { co_return {}; }
            BackendTask<> SetActionSector(int) override { co_return {}; }
            Property<GameStateModelPtr> State;
        };
        const auto duel = std::make_shared<RunningDuel>();
        auto& connections = Get<GameConnectionModel>();
        connections.GameConnection.Set(duel);
        for (const auto& [state, expected] :
             std::vector<std::pair<RoundState, std::string>>{{RoundState::Preparation, "StartOfflineMatch"},
                                                             {RoundState::ShotReplay, "StartOfflineMatch"},
                                                             {RoundState::Starting, "LowOnEnergy"},
                                                             {RoundState::Finished, "LowOnEnergy"}}) {
            auto model = std::make_shared<GameStateModel>();
            model->State = state;
            duel->State.Set(model);
            // Zero energy leaves the running duel as the one reason to be let in, and zero fans
            // make it an offline match.
            EXPECT_EQ(enter(0, 0), expected) << ToString(state);
        }
        connections.GameConnection.Set(nullptr);
    }
    EXPECT_EQ(enter(12, 49), "StartOfflineMatch");
    EXPECT_TRUE(matchStart.ArgsAs<LocalDuel>()->CanDropContainer);
    EXPECT_EQ(matchStart.Args.Value()->KeeperCardAttributes.Level, 5);
    EXPECT_EQ(matchStart.Args.Value()->StrikerCardAttributes.size(), 3u);
    EXPECT_EQ(enter(12, 50), "StartOnlineMatch");
    EXPECT_EQ(enter(12, 120), "StartOnlineMatch");
    // 120 fans reach both rows at 100, and the later of the equals wins, hence 30 and not 20.
    EXPECT_EQ(matchStart.ArgsAs<OnlineDuel>()->BotDifficulty, 30);
    Get<TutorialConfig>().Matches = {{"late", 100, 120}};
    // The range 100 to 120 includes its upper end, and a tutorial match goes ahead of the online
    // duel that the same fans got before.
    EXPECT_EQ(enter(12, 120), "StartTutorialMatch");

    Get<TeamsModel>().CurrentTeam.Value()->KeeperId.reset();
    EXPECT_EQ(enter(12, 0), "ChooseYourTeam");
    // Energy is checked before the team: the keeper is still missing, but the answer is about
    // energy alone.
    EXPECT_EQ(enter(0, 0), "LowOnEnergy");
    // Called without the helper, so the outcome still begins with LowOnEnergy and only a part of
    // it is looked for. The event starts with energy 0 and no keeper in the team, and still gets a
    // keeper with power.
    entry->RequestEventEntrance("cup", "KeeperChallenge");
    EXPECT_THAT(outcome, HasSubstr("StartEventMatch"));
    EXPECT_GT(matchStart.Args.Value()->KeeperCardAttributes.Power, 0);
}

TEST_F(Dashboard, AnEntryWhileTheMatchLoadsIsDroppedByTheFlow) {
    Enter();
    Get<GameStartConfiguration>().UseNetworking = false;
    auto& entry = Get<GameEntryService>();
    entry.RequestGameEntrance();
    // The service lets the second request through; it is the flow, already on its way to the
    // match, that ignores it and logs so once.
    entry.RequestGameEntrance();
    EXPECT_EQ(Time.CountMessages("OnNavigateInvoked: trigger StartOfflineMatch while transitioning, ignoring (current "
                                 "state OfflineMatch)"),
              1);
    Player->WaitForScene("OfflineMatch");
    EXPECT_FALSE(Player->Shows("dashboard"));
}

TEST_F(Dashboard, TheStadiumAndTheDuelTileTakeThePictureOfThePlayersLeague) {
    Enter();
    OpenPlayPage();
    for (const auto& [league, name] : std::vector<std::pair<League, std::string>>{
             {League::Talent, "talent"}, {League::WorldClass, "world_class"}, {League::Academy, "academy"}}) {
        Get<PlayerModel>().League.Set(league);
        // One step is enough for both pictures to follow the league. The names are written with
        // underscores, so WorldClass asks for background_world_class and duel_world_class.
        Time.Step();
        EXPECT_EQ(Player->WaitFor("dashboardBackground").property("address").toString().toStdString(),
                  "dashboard/background_" + name);
        EXPECT_EQ(Player->WaitFor("playDuel > duelPicture").property("address").toString().toStdString(),
                  "dashboard/duel_" + name);
    }
}

TEST_F(Dashboard, ThePlayPageListsEventsThatOpenOnTime) {
    Enter();
    OpenPlayPage();
    Get<PlayPageModel>().EventGames.Set({});
    Player->WaitFor("noEvents");
    Player->Save("play_without_events");

    // Spelled out in full because the fixture's Time member, the world, hides the other Time.
    const DateTime now = qd::Time::UtcNow();
    // The first event opens after 3 s and starts after 6 s. Everything up to the check that its
    // tile cannot be pressed has to fit into those 3 s, drags included. The second is a day away
    // and gives the row a last tile to stop at.
    Get<PlayPageModel>().EventGames.Set({{"soon", "KeeperChallenge", 2500, now + 3s, now + 6s},
                                         {"later", "KeeperChallenge", 900, now + 26h, now + 27h}});
    // The placeholder goes at once; the row takes the list five frames later.
    Time.Step(4);
    EXPECT_FALSE(Player->Shows("noEvents"));
    EXPECT_FALSE(Player->Shows("playPage > Cell 0"));
    Time.Step(2);
    EXPECT_TRUE(Player->Shows("playPage > Cell 0 > playEvent"));
    Player->Save("play");
    // A new list brings the row back to its first tile.
    QQuickItem& row = Player->WaitFor("playPage > events");
    const qreal start = row.property("contentX").toReal();
    const QPointF centre = Player->CentreOf(row);
    // The row snaps by the way the pointer went, a drag to the right bringing the next tile, up to the last.
    for (int drag = 0; drag < 2; ++drag) {
        Player->Drag(centre - QPointF(120, 0), centre + QPointF(120, 0));
        Time.Run(0.5s);
        // One tile on is 348 further. The first drag reaches the second and last tile, and the
        // second drag has nowhere to go from there, so both end at the same place.
        EXPECT_NEAR(row.property("contentX").toReal(), start + 340 + 8, 1) << drag;
    }
    // Forced because the list is equal to the one already there; it has to count as a new arrival
    // to bring the row back.
    Get<PlayPageModel>().EventGames.ForceSet(Get<PlayPageModel>().EventGames.Value());
    Time.Step(6);
    EXPECT_EQ(row.property("contentX").toReal(), start);
    EXPECT_FALSE(Player->CanPress("playEvent"));
    Player->WaitFor("eventLive", 3s);
    EXPECT_TRUE(Player->CanPress("playEvent"));
    Player->Resize(375, 667);
    Player->Save("play_event_open");
    // Once started, neither countdown shows; the live mark stays and the tile still opens the event.
    EXPECT_TRUE(Player->Shows("playPage > Cell 0 > eventCountdowns"));
    EXPECT_TRUE(Time.RunUntil([&] { return !Player->Shows("playPage > Cell 0 > eventCountdowns"); }, 5s));
    EXPECT_TRUE(Player->Shows("playPage > Cell 0 > eventLive"));
    EXPECT_TRUE(Player->CanPress("playEvent"));
    Player->Save("play_event_started");

    // While a match is starting the back key is ignored, so the page stays; once the flag is down,
    // the page's own back button works.
    Get<MatchStartModel>().MatchStartInProgress.Set(true);
    Player->PressBack();
    EXPECT_EQ(CurrentPage(), Path::Play);
    Get<MatchStartModel>().MatchStartInProgress.Set(false);
    Player->Press("playPage > back");
    EXPECT_EQ(CurrentPage(), Path::Home);
}

TEST_F(Dashboard, GeneralPopupsReplaceEachOtherAndRecordFeedback) {
    using enum GeneralPopupType;
    Enter();
    for (const auto kind : {LowOnGems, GetNotifications, PlayerAttributes, HighestOvr, SendUsFeedback,
                            AreYouEnjoyingGame, ChooseYourTeam, LowOnCoins}) {
        // None is closed before the next is asked for, so a single accept button shows that the
        // new popup took the old one's place. LowOnCoins comes last, because the store popup it
        // opens is the one pressed after the loop.
        RequestPopup(kind);
        Player->Save("popup_" + ToString(kind));
        EXPECT_EQ(Player->FindAll("accept").size(), 1u) << ToString(kind);
    }
    Player->Press("StoreRedirectPopup > accept");
    EXPECT_EQ(CurrentPage(), Path::Store);
    EXPECT_FALSE(Get<GeneralPopupModel>().Active.Value());
    // LowOnGems and LowOnCoins both use this popup, which makes two openings of the eight.
    EXPECT_EQ(std::ranges::count_if(Player->AnalyticsEvents("pageOpened"),
                                    [](const std::string& event) { return event.contains("StoreRedirectPopup"); }),
              2);
    // The back key is not a general popup's: it closes the page under it.
    RequestPopup(LowOnCoins);
    Player->PressBack();
    EXPECT_EQ(CurrentPage(), Path::Home);
    EXPECT_TRUE(Player->Shows("StoreRedirectPopup"));
    Player->Press("StoreRedirectPopup > close");
    Player->WaitUntilGone("StoreRedirectPopup");

    const auto history = [&] {
        return FromJsonText<FeedbackPopupHistory>(Get<GamePreferencesRepository>().FeedbackPopupHistory.Value());
    };
    RequestPopup(AreYouEnjoyingGame);
    Player->Press("AreYouEnjoyingGamePopup > close");
    EXPECT_FALSE(history().PlayerFeedbackProvided);
    RequestPopup(AreYouEnjoyingGame);
    Player->Press("decline");
    Player->Press("SendFeedbackPopup > accept");
    EXPECT_THAT(Time.OpenedUrls(), testing::ElementsAre(testing::EndsWith("/feedback")));
    EXPECT_TRUE(history().PlayerFeedbackProvided);
    RequestPopup(AreYouEnjoyingGame);
    Player->Press("AreYouEnjoyingGamePopup > accept");
    Player->WaitUntilGone("AreYouEnjoyingGamePopup");
    EXPECT_EQ(Player->AnalyticsEvents("appReviewRedirect").size(), 1u);
    // By now this popup has been replaced, closed, declined and accepted, once each. Only one
    // dismissal is on record, so the others do not add to it.
    EXPECT_EQ(history().DismissedFeedbackPopups.size(), 1u);
}

TEST_F(Dashboard, SpeaksSpanish) {
    Enter();
    Get<LanguagesModel>().RequestLanguageChange.Execute();
    // What was said in English a moment before, a guest's name and the league included.
    for (const auto& [part, spanish] :
         std::vector<std::pair<std::string, std::string>>{{"tabStore", "Tienda"},
                                                          {"infoBar > playerName", "Invitado " + Player->PlayerId()},
                                                          {"homePage > league", "Talento · RANGO 1"}})
        EXPECT_EQ(Player->TextOf(part), spanish) << part;
    Player->Save("dashboard_spanish");
    OpenPlayPage();
    const DateTime now = qd::Time::UtcNow();
    Get<PlayPageModel>().EventGames.Set({{"open", "KeeperChallenge", 2500, now, now + 1min}});
    Player->Save("play_spanish");
    EXPECT_TRUE(Player->ShowsText("JUGAR PARTIDO"));
    RequestPopup(GeneralPopupType::PlayerAttributes);
    Player->Save("popup_attributes_spanish");
    // By the names that the cards give their numbers.
    const std::string attributes = Player->TextOf("PlayerAttributesPopup");
    EXPECT_THAT(attributes, testing::ContainsRegex("Potencia .*Precisión .*Defensa .*Furor .*Bonus "));
    EXPECT_THAT(attributes, testing::Not(HasSubstr("Reflejos")));
}

TEST_F(Dashboard, AWeeklyGroupIsAnnouncedOnce) {
    Enter();
    Get<LeaderboardsModel>().WeeklyGroupId.Set("week-1");
    Player->Save("popup_weekly_group");
    Player->PressBack();
    Player->WaitUntilGone("weeklyGroupPopup");
    // Notify repeats the same id to the subscribers, as if it had come again; the popup must not
    // return. Another id, week-2 below, opens it anew.
    Get<LeaderboardsModel>().WeeklyGroupId.Notify();
    Time.Run(1s);
    EXPECT_FALSE(Player->Shows("weeklyGroupPopup"));
    Get<LeaderboardsModel>().WeeklyGroupId.Set("week-2");
    Player->Press("openLeaderboard");
    EXPECT_EQ(CurrentPage(), Path::Leaderboard);
}

TEST_F(Dashboard, DebugOptionsWorkAndEndWithTheScene) {
    Enter();
    auto& panel = Get<DebugPanel>();
    panel.Visible.Set(true);
    Player->Press("Grant Premium St Pack");
    EXPECT_TRUE(Time.RunUntil([&] { return !Get<DropContainersModel>().AllDropContainers().empty(); }));
    Player->ScrollTo("debugOptions", "Bots enabled");
    // Set behind the panel's back: the option has to turn over the value as it is now, true to
    // false, and not one it remembered.
    Get<GameStartConfiguration>().BotsEnabled = true;
    Player->Press("Bots enabled");
    EXPECT_FALSE(Get<GameStartConfiguration>().BotsEnabled);
    Player->Save("debug_options");
    std::vector<std::string> order;
    for (const DebugOptionPtr& option : panel.Options().Items())
        if (option->Category == "Match start" || option->Category == "Player stats:") order.push_back(option->Name);
    EXPECT_EQ(order, (std::vector<std::string>{"Use networking", "Matches played", "Sessions started", "Packs opened",
                                               "Bots enabled", "Bot difficulty"}));

    // Taken before the unloading and read after it, so the model has to outlive the scene. Leaving
    // the dashboard must switch off an overlay that was still on.
    auto& overlay = Get<OverlayLoadingModel>();
    overlay.Active.Set(true);
    Time.Await(Player->Scenes().Unload("Dashboard"));
    EXPECT_FALSE(overlay.Active.Value());
    EXPECT_TRUE(std::ranges::none_of(panel.Options().Items(),
                                     [](const DebugOptionPtr& option) { return option->Category == "Dashboard"; }));
}

} // namespace
} // namespace qd
