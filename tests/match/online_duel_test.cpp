/*
 * Feeds whole game states through an in-memory connection to the timer, shot, hype and loop
 * controllers of an online duel and checks what they write into the session model. A test builds
 * its controller, calls Initialize, then calls Send, which sets the State property that the
 * controllers reach through the connection model. The timer's values are read after a Tick. The
 * loop test adds local backends and preferences, since there a finished state leads to a report, a
 * reward and a leaderboard join.
 */
#include <gtest/gtest.h>
#include <map>

#include "app/navigation/core_navigation_model.h"
#include "domain/backend/connections.h"
#include "domain/leaderboard/leaderboards_model.h"
#include "foundation/preferences/game_preferences_repository.h"
#include "foundation/time/time_provider.h"
#include "match/duel_reporting.h"
#include "match/navigation/match_exit.h"
#include "match/online_duel/online_duel_controllers.h"
#include "support/device_time.h"
#include "support/simulation.h"

namespace qd {
namespace {

struct GameConnection final : IGameStateConnection, Owner {
    Property<GameStateModelPtr> State;

    const Property<GameStateModelPtr>& GameState() const override { return State; }
    BackendTask<> Start() override { co_return {}; }
    BackendTask<> Stop() override { co_return {}; }
    BackendTask<> SetActionSector(int) override { co_return {}; }

    // Makes a new shared pointer on each call, so two sends of an equal state are still two
    // different pointer values. The reward test finishes a game twice this way.
    void Send(GameStateModel state) { State.Set(std::make_shared<const GameStateModel>(std::move(state))); }
};

class OnlineDuel : public testing::Test {
protected:
    // The body runs after the member initialisers, so the connection already exists here although
    // it is declared last.
    OnlineDuel() { connections.GameConnection.Set(connection); }

    Simulation simulation;
    DuelSessionModel session;
    GameConnectionModel connections;
    std::shared_ptr<GameConnection> connection = std::make_shared<GameConnection>();
};

TEST_F(OnlineDuel, TheTimerCountsToTheEndOfTheLastStateThatHasADuration) {
    DeviceTime time;
    OnlineDuelTimerController timer(session, connections, time);
    timer.Initialize();
    GameStateModel state;
    state.State = RoundState::Preparation;
    state.StateEndsAt = Time::UtcNow() + 10s;
    // The state gives its duration in milliseconds and the session holds seconds: 10000 becomes
    // 10.
    state.StateDuration = 10000;
    connection->Send(state);
    timer.Tick();
    EXPECT_FLOAT_EQ(session.StateDuration, 10) << "even before the match is initialised";
    EXPECT_NEAR(session.StateTimer, 10, 0.05);

    // The end was 10 s ahead, so after 11 s the timer reads 10 - 11 = -1. It is not held at 0.
    simulation.Run(11s);
    timer.Tick();
    EXPECT_NEAR(session.StateTimer, -1, 0.05) << "below 0 once the end has passed";

    state.State = RoundState::Boosting;
    state.StateEndsAt = Time::UtcNow() + 3s;
    // Without a duration the new end is ignored too. Counting to it would give 3 - 1 = 2, and
    // counting on from the old end would give about -2, but the timer stays at the -1 it had.
    state.StateDuration.reset();
    connection->Send(state);
    simulation.Run(1s);
    timer.Tick();
    EXPECT_FLOAT_EQ(session.StateDuration, 10) << "a state without a duration leaves both";
    EXPECT_NEAR(session.StateTimer, -1, 0.05);
}

TEST_F(OnlineDuel, TheShotsClipIsItsIndexDividedBy4096) {
    OnlineDuelShotController shot(session, connections);
    shot.Initialize();
    // The division drops the fraction towards zero: 8191 / 4096 gives 1, and -4095 gives 0 where
    // rounding down would give -1. The values just below a multiple are there to catch rounding
    // up.
    for (const auto [sent, index] :
         {std::pair<std::int64_t, int>{4096, 1}, {4095, 0}, {-4095, 0}, {40960, 10}, {8191, 1}}) {
        GameStateModel state;
        state.ShotIndex = sent;
        state.ShotResultType = ShotResultType::Goal;
        connection->Send(state);
        EXPECT_EQ(session.ShotResultIndex.Value(), index) << sent;
        EXPECT_EQ(session.ShotResult.Value(), ShotResultType::Goal);
    }
}

TEST_F(OnlineDuel, HypeIsShownFromAnticipationOnlyWhileTheCountsFollowEveryStateWithABonusForEachStepGained) {
    OnlineDuelHypeController hype(session, connections);
    hype.Initialize();
    Owner listening;
    int playerBonuses = 0;
    int opponentBonuses = 0;
    session.PlayerModel.OnBonusClaimed.Subscribe(listening, [&] { ++playerBonuses; });
    session.OpponentModel.OnBonusClaimed.Subscribe(listening, [&] { ++opponentBonuses; });
    const auto send = [&](RoundState roundState, int hypeCount, int hypePoints) {
        // Cleared before each send, so the returned numbers are the bonuses of that one state and
        // not a running total. They are read straight after Send, so the signals have to come
        // within it.
        playerBonuses = opponentBonuses = 0;
        GameStateModel state;
        state.State = roundState;
        state.Player.HypeCount = hypeCount;
        state.Player.Hype = hypePoints;
        // The opponent is one ahead in both values, so a controller that mixed up the sides would
        // fail the comparison.
        state.Opponent.HypeCount = hypeCount + 1;
        state.Opponent.Hype = hypePoints + 1;
        connection->Send(state);
        return std::vector{
            session.PlayerModel.HypeCount.Value(),   session.PlayerModel.Hype.Value(),   playerBonuses,
            session.OpponentModel.HypeCount.Value(), session.OpponentModel.Hype.Value(), opponentBonuses};
    };

    // The order is count, hype and bonuses for the player, then the same for the opponent. From a
    // count of 0, the player gains 1 step and the opponent 2, so the signal comes once and twice.
    EXPECT_EQ(send(RoundState::Anticipation, 1, 10), (std::vector{1, 10, 1, 2, 11, 2}));
    // The counts rise from 1 to 3 and from 2 to 4, two bonuses each, while the hype stays at 10
    // and 11 because this is not Anticipation.
    EXPECT_EQ(send(RoundState::Shooting, 3, 30), (std::vector{3, 10, 2, 4, 11, 2}));
    EXPECT_EQ(send(RoundState::Preparation, 3, 30), (std::vector{3, 10, 0, 4, 11, 0}));
    EXPECT_EQ(send(RoundState::Anticipation, 2, 20), (std::vector{2, 20, 0, 3, 21, 0})) << "a fall gives no signal";
}

// Keeps string preferences in a map and answers the default for a string that was never set.
// Numbers are not kept: their setters do nothing and their getters return the default.
struct DevicePreferences final : IPreferencesRepository {
    std::string GetStringPreference(const std::string& key, const std::string& defaultValue) const override {
        const auto found = Values.find(key);
        return found == Values.end() ? defaultValue : found->second;
    }
    int GetIntPreference(const std::string&, int defaultValue) const override { return defaultValue; }
    float GetFloatPreference(const std::string&, float defaultValue) const override { return defaultValue; }
    void SetIntPreference(const std::string&, int) override {}
    void SetStringPreference(const std::string& key, const std::string& value) override { Values[key] = value; }
    void SetFloatPreference(const std::string&, float) override {}

    std::map<std::string, std::string> Values;
};

// Completes each call at once with an empty result. Only joining the group leaderboard leaves a
// trace, in the counter that the reward test reads.
struct LeaderboardBackend final : IPlayerBackendClient, Owner {
    int Joins = 0;

    BackendTask<Drop> OpenDropContainer(std::string, bool, std::string, std::optional<int>) override { co_return {}; }
    BackendTask<> UpgradeCard(int, std::string, int, int, int) override { co_return {}; }
    BackendTask<RedeemedRewardResult> RedeemReward(std::string) override { co_return {}; }
    BackendTask<std::vector<LeaderboardEntry>> GetGroupLeaderboard(std::string) override { co_return {}; }
    BackendTask<> JoinGroupLeaderboard() override {
        ++Joins;
        co_return {};
    }
    BackendTask<> ResetGroupLeaderboard() override { co_return {}; }
    BackendTask<LevelUpRewards> LevelUp(int, int) override { co_return {}; }
    BackendTask<> DeleteAccount() override { co_return {}; }
};

struct RealtimeLink final : IPersistentBackendConnection, Owner {
    // The enum needs its namespace here because the member function ConnectionState has the same
    // name inside this struct.
    Property<qd::ConnectionState> State{qd::ConnectionState::Connected};

    const Property<qd::ConnectionState>& ConnectionState() const override { return State; }
    BackendTask<> Connect() override { co_return {}; }
    BackendTask<> Disconnect() override { co_return {}; }
};

TEST_F(OnlineDuel, TheRewardIsPublishedBeforeItsEventsOnceAGameAndAFailedReportPublishesNone) {
    struct Case {
        std::string ReportedBefore;
        BackendResult<GameFinishedReward> Answer;
        std::vector<std::string> Seen;
        int Reports;
        int Joins;
    };
    // The cases are a first report that succeeds, a first report that fails, and a game whose id
    // was already stored. The last one makes no report and no join, yet still publishes a reward,
    // of 0 coins.
    const std::vector<Case> cases{
        {"", FullReward, {"reward 20", "coins 20", "fans 3", "card card", "pack pack"}, 1, 1},
        {"",
         std::unexpected(BackendError("offline")),
         {"OnlineDuelLoopController: Failed to notify game finished"},
         1,
         0},
        {"game", FullReward, {"reward 0"}, 0, 0},
    };
    simulation.AllowError("Failed to notify game finished");
    for (const Case& test : cases) {
        DuelReporting reporting;
        // The qualified name picks the duel's arguments type. Unqualified, OnlineDuel would mean
        // the test fixture inside this body.
        reporting.matchStart.Args.Set(std::make_shared<qd::OnlineDuel>());
        DuelSessionModel duel;
        DuelReporting::SeatTeams(duel);
        DuelReporter reporter = reporting.ReporterOf(duel);
        LeaderboardBackend leaderboardBackend;
        LeaderboardsModel leaderboards;
        DevicePreferences stored;
        GamePreferencesRepository preferences(stored);
        // Stored before the loop starts, as this id is what tells it whether the game was already
        // reported.
        preferences.LastGameId.Set(test.ReportedBefore);
        CoreNavigationModel navigation;
        ToastMessageService toasts;
        MatchExit exit(navigation, toasts);
        const RealtimeLink link;
        // Uses the case's own duel, not the fixture's session, so no reward or match state is
        // carried over. The connection model is shared, though: from the second case on it still
        // holds the earlier game id and finished state when Initialize runs.
        OnlineDuelLoopController loop(duel, connections, reporter, leaderboardBackend, leaderboards, preferences, exit,
                                      reporting.player, link);
        loop.Initialize();
        Owner listening;
        std::vector<std::string> seen;
        // Listens before the game can finish, so the first event is caught too. The failed case
        // shows that the logged error lands in the same list.
        reporting.Record(listening, duel, seen);
        reporting.backend.Answer = test.Answer;
        connections.GameId.Set("game");
        duel.IsInitialized.Set(true);

        GameStateModel state;
        state.State = RoundState::Finished;
        state.Player.Score = 3;
        state.Player.ScoreHistory = {true, true, true};
        connection->Send(state);
        connection->Send(state);
        ASSERT_TRUE(simulation.RunUntil([&] { return duel.MatchState.Value() == MatchState::Finished; }));
        // Further frames after the finish give a second report, or a late join, the time to show
        // up in the counters.
        simulation.Step(3);
        EXPECT_EQ(duel.GameFinishedReward.Value().has_value(), test.Answer.has_value() || test.Reports == 0)
            << "a failed report publishes no reward";
        EXPECT_EQ(seen, test.Seen) << test.ReportedBefore;
        EXPECT_EQ(reporting.backend.Reports, test.Reports) << "a game is reported once, even when finished twice";
        EXPECT_EQ(leaderboardBackend.Joins, test.Joins) << "a won game that was rewarded joins the leaderboard";
        // Holds for the failed report as well: the id is stored although the backend refused, and
        // by the third case a stored id means no further report.
        EXPECT_EQ(preferences.LastGameId.Value(), "game");
        reporting.Forget();
    }
}

} // namespace
} // namespace qd
