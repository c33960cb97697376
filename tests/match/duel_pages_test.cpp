/*
 * Tests the controllers of the match page, the result page and the hexagon grid, along with the
 * exit from a match. The fixture holds the models shared by the navigation and the pages, and its
 * start arguments name a local duel. Tests build a controller on these models, call Initialize,
 * then write to the models and read the outcome. Leaving a match goes through MatchExit, which
 * asks the core navigation for the dashboard and waits while a transition is in progress.
 */
#include <gtest/gtest.h>

#include "domain/grid/hexagon_grid_model.h"
#include "domain/match/match_start_model.h"
#include "domain/player/game_events.h"
#include "domain/player/player_model.h"
#include "domain/player/player_statistics.h"
#include "domain/session/user_session_model.h"
#include "match/event/event_session_model.h"
#include "match/navigation/game_navigation.h"
#include "match/navigation/match_exit.h"
#include "match/pages/page_controllers.h"
#include "match/pages/page_models.h"
#include "match/session/duel_hexagon_grid_controller.h"
#include "match/session/duel_session_model.h"
#include "support/simulation.h"

namespace qd {
namespace {

class DuelPages : public testing::Test {
protected:
    DuelPages() { _matchStart.Args.Set(std::make_shared<LocalDuel>()); }

    Simulation _simulation;
    DuelSessionModel _session;
    EventSessionModel _event;
    MatchStartModel _matchStart;
    CoreNavigationModel _core;
    ToastMessageService _toasts;
    // Built on the two members above, so it must stay declared after them.
    MatchExit _exit{_core, _toasts};
};

TEST_F(DuelPages, AMatchLeftWhileTheFlowStillEntersItIsLeftOnceTheFlowHasEntered) {
    int returns = 0;
    Owner listener;
    _core.Navigate.Subscribe(listener, [&](CoreNavigationTrigger trigger) {
        // Adds 1 for a return to the dashboard and 0 for any other trigger.
        returns += trigger == CoreNavigationTrigger::ReturnToDashboard;
    });
    _core.TransitionInProgress.Set(true);
    // True means that this call took the request on, not that the match has been left: the count
    // is still 0 three steps later. The second call gets false because a request is already
    // waiting.
    EXPECT_TRUE(_exit.ReturnToDashboard());
    EXPECT_FALSE(_exit.ReturnToDashboard());
    _simulation.Step(3);
    EXPECT_EQ(returns, 0);
    _core.TransitionInProgress.Set(false);
    // The held request goes out within one step of the transition's end.
    _simulation.Step(1);
    EXPECT_EQ(returns, 1);
    // The exit stays used up after the return, so asking again neither succeeds nor navigates.
    EXPECT_FALSE(_exit.ReturnToDashboard());
    _simulation.Step(1);
    EXPECT_EQ(returns, 1);
}

TEST_F(DuelPages, TheMatchStartsWhenItsPageOpensSignedInAndOnEachSignInThatItWaitedFor) {
    int starts = 0;
    Owner listener;
    _session.PlayAgain.Subscribe(listener, [&] { ++starts; });
    // Gives the number of starts so far at four moments: after the page opens, then after signing
    // in, out and in again. The page, user and controller are new for each call, while the session
    // and its listener are shared, so the count is reset first.
    const auto startsWhen = [&](bool signedIn) {
        starts = 0;
        MatchPageModel page;
        UserDataModel user;
        user.LoggedIn.Set(signedIn);
        MatchPageController controller(page, _session, user, _exit, _matchStart, _event);
        controller.Initialize();
        page.Active.Set(true);
        std::vector<int> seen{starts};
        for (const bool loggedIn : {true, false, true}) {
            user.LoggedIn.Set(loggedIn);
            seen.push_back(starts);
        }
        return seen;
    };

    // Starts once on opening; the later sign-in adds nothing, as the match was already started for
    // a signed-in player.
    EXPECT_EQ(startsWhen(true), (std::vector{1, 1, 1, 1}));
    // Opening starts nothing. The first sign-in makes it 1, signing out leaves it there, and the
    // next sign-in makes it 2.
    EXPECT_EQ(startsWhen(false), (std::vector{0, 1, 1, 2}));
}

TEST_F(DuelPages, AMatchIsLeftOnceHoweverOftenItsPagesAskWhileTheDashboardLoads) {
    Owner listening;
    std::vector<CoreNavigationTrigger> asked;
    _core.Navigate.Subscribe(listening, [&](CoreNavigationTrigger trigger) { asked.push_back(trigger); });
    EXPECT_TRUE(_exit.ReturnToDashboard());
    EXPECT_FALSE(_exit.ReturnToDashboard()) << "the top-level flow takes no second return from the dashboard";
    _exit.AbandonLostMatch();
    // The simulation takes no step in this test: with no transition in progress, the request goes
    // out within the call.
    EXPECT_EQ(asked, std::vector{CoreNavigationTrigger::ReturnToDashboard});
    EXPECT_TRUE(_toasts.Toasts().Items().empty()) << "a match already being left is not also lost";
}

TEST_F(DuelPages, AGameFoundOnTheResultPageIsIgnoredAsTheStateMachineWouldOtherwiseThrow) {
    GameNavigationModel navigation;
    GameNavigationController controller(navigation);
    controller.Initialize();
    std::vector<GameNavigationPath> paths;
    // GameFinished comes first to bring the navigation to the result page, where GameFound must
    // change nothing. Both recorded paths are therefore MatchResults.
    for (const GameNavigationTrigger trigger :
         {GameNavigationTrigger::GameFinished, GameNavigationTrigger::GameFound}) {
        EXPECT_NO_THROW(navigation.Navigate.Execute(trigger));
        paths.push_back(navigation.CurrentPath.Value());
    }
    EXPECT_EQ(paths, (std::vector{GameNavigationPath::MatchResults, GameNavigationPath::MatchResults}));
    EXPECT_FALSE(navigation.TransitionInProgress.Value());
}

TEST_F(DuelPages, TheMatchPageFollowsTheDuelOrElseTheLiveEvent) {
    // Duel and event differ in state, round and shot, so each value on the page shows which of the
    // two it came from.
    _session.RoundState.Set(RoundState::Shooting);
    _session.CurrentRound.Set(2);
    _session.ShotResult.Set(ShotResultType::Goal);
    _event.RoundState.Set(RoundState::Preparation);
    _event.CurrentRound.Set(5);
    _event.PlayerModel.ShotResult.Set(std::nullopt);
    struct Case {
        MatchStartArgsPtr Args;
        RoundState State;
        int Round;
        std::optional<ShotResultType> Shot;
    };
    // Only an online duel among these cases makes the page follow the duel; event arguments and no
    // arguments at all both lead to the event.
    for (const Case& test : {Case{std::make_shared<OnlineDuel>(), RoundState::Shooting, 2, ShotResultType::Goal},
                             {std::make_shared<MultiplayerEventMatchStartArgs>(), RoundState::Preparation, 5, {}},
                             {nullptr, RoundState::Preparation, 5, {}}}) {
        // Set before the controller is made, so the page must take the right source from
        // Initialize on, without any later change.
        _matchStart.Args.Set(test.Args);
        MatchPageModel page;
        UserDataModel user;
        MatchPageController controller(page, _session, user, _exit, _matchStart, _event);
        controller.Initialize();
        EXPECT_EQ(page.RoundState.Value(), test.State);
        EXPECT_EQ(page.CurrentRound.Value(), test.Round);
        EXPECT_EQ(page.ShotResult.Value(), test.Shot);
    }
}

TEST_F(DuelPages, TheResultNamesThePlayerAsTheDuelDoesWithTheSignedInPlayersAvatar) {
    GameNavigationModel navigation;
    PlayerStatistics statistics;
    PlayerModel player;
    player.PlayerId.Set("A1B2C3");
    player.DisplayName.Set("Ada");
    player.AvatarUrl.Set("https://avatars.test/ada.png");
    QDEventsModel events;
    for (const std::string duelName : {"YOU", "ada on the server", ""}) {
        // A new duel for each name, so that each one goes through its own change to Finished; the
        // fixture's session isn't used here.
        DuelSessionModel session;
        MatchResultPageModel page;
        MatchResultPageController controller(page, _exit, session, navigation, statistics, player, events);
        controller.Initialize();
        session.PlayerModel.PlayerName.Set(duelName);
        session.IsInitialized.Set(true);
        session.MatchState.Set(MatchState::Finished);
        // PlayerData is optional, and value() throws if finishing the match did not fill it.
        const PlayerResultData shown = page.PlayerData.Value().value();
        EXPECT_EQ(shown.PlayerName, duelName);
        EXPECT_EQ(shown.AvatarUrl, "https://avatars.test/ada.png") << duelName;
    }
}

TEST_F(DuelPages, AContestWithoutBothCellsIsSettledWhenTheyComeEvenAfterTheShot) {
    HexagonGridModel grid;
    DuelHexagonGridController controller(grid, _session);
    StrikerCardAttributes striker;
    striker.Accuracy = 70;
    _session.PlayerModel.Strikers.Set({striker, striker, striker});
    _session.OpponentModel.Keeper.Set(KeeperCardAttributes{});
    _session.CurrentRound.Set(1);
    _session.AssignRoles(PlayerRole::Striker);
    controller.Initialize();
    _session.PlayerModel.Power.Set(30);
    _session.OpponentModel.Power.Set(10);
    // Only the player's cell is known so far; the opponent's comes after the shot.
    _session.PlayerModel.SelectedZone.Set(HexagonGridUtils::GetPositionFromId(2));

    for (const RoundState state : {RoundState::ShotStats, RoundState::Shooting, RoundState::ShotReplay})
        _session.RoundState.Set(state);
    // Passing through the whole shot has settled nothing, as the keeper's cell is still missing.
    EXPECT_EQ(_session.OpponentModel.Power.Value(), 10);
    // Arrives during ShotReplay and settles the contest at once: the shot goes to cell 2 and the
    // keeper stands on 9, so its power drops from 10 to 0.
    _session.OpponentModel.SelectedZone.Set(HexagonGridUtils::GetPositionFromId(9));
    EXPECT_EQ(_session.OpponentModel.Power.Value(), 0) << "a keeper without reflexes reaches no other cell";
    // The grid shows the full 70 of the striker's card.
    EXPECT_EQ(grid.ShotAccuracy.Value(), 70);
}

} // namespace
} // namespace qd
