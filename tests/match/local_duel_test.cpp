/*
 * Plays local duels in simulated time and checks what the game loop makes known and when.
 * PlayAgain starts a match; the loop plays its parts through a round adapter and then has the
 * reporter tell the backend, whose answer is published on the session, where the result page picks
 * it up. One test uses the game's own adapter to follow the waiting loops and the screen, the
 * other a scripted one, so that the final score is known beforehand.
 */
#include <gmock/gmock.h>

#include "domain/player/game_events.h"
#include "domain/player/player_statistics.h"
#include "foundation/time/time_provider.h"
#include "match/duel_reporting.h"
#include "match/local_duel/local_duel_controllers.h"
#include "match/local_duel/local_duel_round_adapter.h"
#include "match/navigation/game_navigation.h"
#include "match/navigation/match_exit.h"
#include "match/pages/page_controllers.h"
#include "platform/engine/screen_sleep.h"
#include "platform/runtime/random.h"
#include "support/device_time.h"
#include "support/simulation.h"

namespace qd {
namespace {

/// Each part takes five seconds; the player scores every shot and the bot none.
struct ScriptedRounds final : IRoundAdapter, Owner {
    explicit ScriptedRounds(DuelSessionModel& session) : Session(session) {}

    // The wait comes first, so a point is added at the end of a part, and the player's role is
    // read at that moment.
    Task<> RoundRoutine() override {
        co_await Delay(5s);
        if (Session.PlayerModel.IsStriker()) Session.PlayerModel.Score.Set(Session.PlayerModel.Score.Value() + 1);
    }

    DuelSessionModel& Session;
};

class LocalDuel : public testing::Test {
protected:
    LocalDuel() {
        // The qualified name means the match arguments; inside this class plain LocalDuel is the
        // fixture itself.
        reporting.matchStart.Args.Set(std::make_shared<qd::LocalDuel>());
        DuelReporting::SeatTeams(session);
    }

    Simulation simulation;
    DuelSessionModel session;
    DuelReporting reporting;
    Random random{7};
    ScreenSleep screenSleep;
};

TEST_F(LocalDuel, TheFirstWaitingLoopIsDrawnAsTheMatchStartsAndTheScreenIsKeptAwakeWhileItsSceneLasts) {
    DeviceTime time;
    LocalDuelRoundAdapter rounds(session, time, random);
    EveryFrame(rounds, [&] { rounds.Tick(); });
    DuelReporter reporter = reporting.ReporterOf(session);
    // -1 is not a valid index, so a loop drawn too early would show.
    session.NextWaitingVideoIndex = -1;
    {
        // The inner scope destroys the loop controller before the fixture's ScreenSleep, which can
        // then be asked whether it was released.
        LocalDuelGameLoopController loop(session, rounds, reporter, random, screenSleep);
        loop.Initialize();
        rounds.Initialize();
        EXPECT_TRUE(screenSleep.IsKeptAwake()) << "from the scene's start, before any match";
        EXPECT_EQ(session.NextWaitingVideoIndex, -1) << "nothing is drawn before the match starts";

        session.PlayAgain.Execute();
        // Kept aside so that the first part is compared with the draw made at the start, whatever
        // NextWaitingVideoIndex holds by then.
        const std::int64_t drawn = session.NextWaitingVideoIndex;
        EXPECT_GE(drawn, 0);
        EXPECT_LT(drawn, DuelSessionModel::WaitingVideoCount);
        ASSERT_TRUE(simulation.RunUntil([&] { return session.RoundState.Value() == RoundState::Anticipation; }));
        EXPECT_EQ(session.WaitingVideoIndex, drawn) << "the first part plays the loop drawn as the match started";
        EXPECT_TRUE(screenSleep.IsKeptAwake());
    }
    EXPECT_FALSE(screenSleep.IsKeptAwake()) << "the screen may sleep again once the scene has ended";
}

TEST_F(LocalDuel, TheRewardIsPublishedBeforeItsEventsAndAFailedReportPublishesNoneSoNoMatchIsCounted) {
    // Seen is the full record in order, so a missing, extra or early entry fails the case.
    struct Case {
        BackendResult<GameFinishedReward> Answer;
        std::vector<std::string> Seen;
        bool Loading;
        int MatchesPlayed;
    };
    const std::vector<Case> cases{
        {FullReward, {"reward 20", "coins 20", "fans 3", "card card", "pack pack"}, false, 1},
        {std::unexpected(BackendError("offline")),
         {"LocalDuelGameLoopController: Failed to notify game finished"},
         true,
         0},
    };
    simulation.AllowError("Failed to notify game finished");
    for (const Case& test : cases) {
        Owner listening;
        DuelSessionModel duel;
        DuelReporting::SeatTeams(duel);
        // The scripted rounds do not move StateTimer, so the test counts it down itself, frame by
        // frame.
        EveryFrame(listening, [&] {
            if (duel.StateTimer > 0) duel.StateTimer -= Time::Delta();
        });
        DuelReporter reporter = reporting.ReporterOf(duel);
        ScriptedRounds rounds(duel);
        LocalDuelGameLoopController loop(duel, rounds, reporter, random, screenSleep);
        loop.Initialize();
        MatchResultPageModel page;
        CoreNavigationModel core;
        ToastMessageService toasts;
        MatchExit exit(core, toasts);
        GameNavigationModel navigation;
        PlayerStatistics statistics;
        QDEventsModel events;
        MatchResultPageController result(page, exit, duel, navigation, statistics, reporting.player, events);
        result.Initialize();
        int returns = 0;
        core.Navigate.Subscribe(listening, [&](CoreNavigationTrigger) { ++returns; });
        reporting.backend.Answer = test.Answer;
        // The backend belongs to the fixture and its count runs on from case to case, so a new
        // report is told by the count rising above this value.
        const int reportsBefore = reporting.backend.Reports;
        std::vector<std::string> seen;
        reporting.Record(listening, duel, seen);

        duel.PlayAgain.Execute();
        ASSERT_TRUE(simulation.RunUntil([&] { return reporting.backend.Reports > reportsBefore; }, 60s));
        // The backend counts a report a frame before it answers, so a few more frames are needed
        // for the answer to be published and recorded.
        simulation.Step(3);
        EXPECT_EQ(duel.PlayerModel.Score.Value(), 2) << "the lead of two after the second round ends the match";
        EXPECT_EQ(seen, test.Seen);
        EXPECT_EQ(duel.GameFinishedReward.Value().has_value(), !test.Loading);
        EXPECT_EQ(page.MatchResultLoading.Value(), test.Loading) << "the page waits for a reward that never came";
        EXPECT_EQ(statistics.MatchesPlayed.Value(), test.MatchesPlayed);
        page.Continue.Execute();
        EXPECT_EQ(returns, 1) << "continue returns all the same";
        // The analytics mock outlives this pass of the loop, while its handlers refer to this
        // pass's seen; they have to be dropped before that list is destroyed.
        reporting.Forget();
    }
}

} // namespace
} // namespace qd
