/*
 * Checks how triggers drive scene changes and which trigger is chosen after sign-in. SceneFlow
 * runs the navigation controller on an engine whose scenes only write to a log, so a test can
 * compare the order of loads, unloads and overlay calls. StartDecision leaves the scenes out: it
 * sets login, player data and remote configuration on the models and collects the triggers that
 * MenuLoader sends.
 */
#include <gmock/gmock.h>

#include "app/boot/menu_loader.h"
#include "app/navigation/core_navigation_controller.h"
#include "domain/config/tutorial_config.h"
#include "domain/match/match_start_model.h"
#include "domain/player/player_model.h"
#include "domain/session/user_session_model.h"
#include "foundation/config/remote_config_model.h"
#include "foundation/navigation/transition_overlay_model.h"
#include "platform/engine/engine.h"
#include "support/simulation.h"

namespace qd {
namespace {

using Trigger = CoreNavigationTrigger;
using Steps = std::vector<std::string>;

struct SceneFlow : testing::Test {
    SceneFlow() {
        Overlay.StartTransition.Subscribe(Time, [this] { Seen.push_back("start"); });
        Overlay.FinishTransition.Subscribe(Time, [this] { Seen.push_back("finish"); });
        Controller.Initialize();
    }

    // Gives scenes that log "+Name" when installed and "-Name" when their bound Owner is released.
    // The Owner is resolved during the install so that its release callback is in place from the
    // start.
    std::vector<SceneDefinition> RecordingScenes() {
        std::vector<SceneDefinition> scenes;
        for (const std::string name : {"Login", "Dashboard", "NetworkedMatch", "OfflineMatch", "TutorialMatch"}) {
            scenes.push_back({.Name = name, .Install = [this, name](Container& scene) {
                                  Seen.push_back("+" + name);
                                  scene.Bind<Owner>();
                                  scene.Resolve<Owner>().OnRelease([this, name] { Seen.push_back("-" + name); });
                              }});
        }
        return scenes;
    }

    // Sends a trigger, lets ten steps pass for the change to finish, then hands over the log and
    // leaves it empty for the next call.
    Steps Fire(Trigger trigger) {
        Model.Navigate.Execute(trigger);
        Time.Step(10);
        return std::exchange(Seen, {});
    }

    Simulation Time;
    // Declared before Game, whose scenes write to it: members are destroyed in reverse order, so
    // the log still exists when the remaining scenes unload.
    Steps Seen;
    Engine Game{Time.Folder("profile"), 1, RecordingScenes()};
    CoreNavigationModel Model;
    TransitionOverlayModel Overlay;
    CoreNavigationController Controller{Model, Overlay, Game.Scenes()};
};

TEST_F(SceneFlow, LoadsAndUnloadsInOrder) {
    // The overlay covers changes into and out of a match, not those between login and dashboard.
    // Coming back from the online match, the old scene is unloaded only after the overlay has
    // finished.
    const std::vector<std::pair<Trigger, Steps>> walk{
        {Trigger::LoginPageRequested, {"+Login"}},
        {Trigger::StartTutorialMatch, {"start", "+TutorialMatch", "-Login", "finish"}},
        {Trigger::ReturnToDashboard, {"start", "+Dashboard", "-TutorialMatch", "finish"}},
        {Trigger::StartOnlineMatch, {"start", "+NetworkedMatch", "-Dashboard", "finish"}},
        {Trigger::ReturnToDashboard, {"start", "+Dashboard", "finish", "-NetworkedMatch"}},
        {Trigger::LoginPageRequested, {"-Dashboard", "+Login"}},
        {Trigger::LoggedIn, {"+Dashboard", "-Login"}},
    };
    for (const auto& [trigger, steps] : walk) EXPECT_EQ(Fire(trigger), steps) << ToString(trigger);
    EXPECT_FALSE(Model.AnimateTransitionToDashboard.Value());
}

TEST_F(SceneFlow, ATriggerWhileAScenesLoadsIsDroppedWithAWarning) {
    Fire(Trigger::LoggedIn);
    // Executed without a step, so this change is still under way when the next trigger arrives.
    // The log then shows the offline match alone, and the same trigger works once loading is done.
    Model.Navigate.Execute(Trigger::StartOfflineMatch);
    EXPECT_EQ(Fire(Trigger::ReturnToDashboard), (Steps{"start", "+OfflineMatch", "-Dashboard", "finish"}));
    EXPECT_EQ(Time.CountMessages("OnNavigateInvoked: trigger ReturnToDashboard while transitioning, ignoring (current "
                                 "state OfflineMatch)"),
              1);
    EXPECT_EQ(Fire(Trigger::ReturnToDashboard), (Steps{"start", "+Dashboard", "-OfflineMatch", "finish"}));
}

TEST_F(SceneFlow, OnlyPermittedTriggersLeaveTheBoot) {
    EXPECT_THROW(Fire(Trigger::StartOfflineMatch), std::logic_error);
    EXPECT_THROW(Fire(Trigger::LoggedOut), std::logic_error);
    // The two refusals leave the controller in its boot state. They also left Fire before it
    // emptied the log, so anything they had loaded would appear here.
    EXPECT_EQ(Fire(Trigger::LoggedIn), Steps{"+Dashboard"});
    EXPECT_TRUE(Model.AnimateTransitionToDashboard.Value());
}

struct StartDecision : testing::Test {
    StartDecision() {
        Navigation.Navigate.Subscribe(Loader, [this](Trigger trigger) { Fired.push_back(trigger); });
        Loader.Initialize();
    }

    UserDataModel User;
    CoreNavigationModel Navigation;
    PlayerModel Player;
    RemoteConfigModel RemoteConfig;
    MatchStartModel MatchStart;
    // Only the first match decides: at 50 fans it is still started and at 51 it is not, although
    // the second one reaches to 90.
    TutorialConfig Tutorial{true, "first", {{"first", 0, 50}, {"second", 0, 90}}};
    MenuLoader Loader{User, Navigation, Player, RemoteConfig, MatchStart, Tutorial};
    std::vector<Trigger> Fired;
};

TEST_F(StartDecision, WaitsForTheConfigurationAndThePlayer) {
    User.LoggedIn.Set(true);
    Player.PlayerDataLoaded.Set(true);
    EXPECT_TRUE(Fired.empty());
    RemoteConfig.RemoteConfigInitialized.Set(true);
    EXPECT_THAT(Fired, testing::ElementsAre(Trigger::StartTutorialMatch));
    EXPECT_EQ(MatchStart.ArgsAs<TutorialDuel>()->TutorialMatchId, "first");
}

TEST_F(StartDecision, IsTakenOnEachAccountsOwnData) {
    struct Account {
        int Fans;
        std::vector<std::string> Completed;
        bool TutorialEnabled;
        Trigger Expected;
    };
    RemoteConfig.RemoteConfigInitialized.Set(true);
    for (const Account& account : std::vector<Account>{{0, {"first"}, true, Trigger::LoggedIn},
                                                       {50, {}, true, Trigger::StartTutorialMatch},
                                                       {51, {}, true, Trigger::LoggedIn},
                                                       {91, {}, true, Trigger::LoggedIn},
                                                       {0, {}, false, Trigger::LoggedIn}}) {
        User.LoggedIn.Set(true);
        Tutorial.TutorialEnabled = account.TutorialEnabled;
        Player.Fans.Set(account.Fans);
        Player.TutorialData.Set({account.Completed});
        // Set last, because the decision falls as soon as this turns true with login and
        // configuration in place, and it needs the account's own fans and tutorial data.
        Player.PlayerDataLoaded.Set(true);
        EXPECT_THAT(std::exchange(Fired, {}), testing::ElementsAre(account.Expected)) << account.Fans;
        User.LoggedIn.Set(false);
    }
}

} // namespace
} // namespace qd
