#include <gtest/gtest.h>

#include "domain/backend/connections.h"
#include "foundation/time/time_provider.h"
#include "match/online_duel/online_duel_controllers.h"
#include "support/simulation.h"

namespace qd {
namespace {

struct GameConnection final : IGameStateConnection, Owner {
    Property<GameStateModelPtr> State;

    const Property<GameStateModelPtr>& GameState() const override { return State; }
    BackendTask<> Start() override { co_return {}; }
    BackendTask<> Stop() override { co_return {}; }
    BackendTask<> SetActionSector(int) override { co_return {}; }

    void Send(GameStateModel state) { State.Set(std::make_shared<const GameStateModel>(std::move(state))); }
};

struct DeviceTime final : ITimeProvider {
    DateTime UtcNow() override { return Time::UtcNow(); }
};

class OnlineDuel : public testing::Test {
protected:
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
    state.StateDuration = 10000;
    connection->Send(state);
    timer.Tick();
    EXPECT_FLOAT_EQ(session.StateDuration, 10) << "even before the match is initialised";
    EXPECT_NEAR(session.StateTimer, 10, 0.05);

    simulation.Run(11s);
    timer.Tick();
    EXPECT_NEAR(session.StateTimer, -1, 0.05) << "below 0 once the end has passed";

    state.State = RoundState::Boosting;
    state.StateEndsAt = Time::UtcNow() + 3s;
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

TEST_F(OnlineDuel, HypeIsShownFromAnticipationOnlyWhileTheCountsFollowEveryState) {
    OnlineDuelHypeController hype(session, connections);
    hype.Initialize();
    const auto send = [&](RoundState roundState, int hypeCount, int hypePoints) {
        GameStateModel state;
        state.State = roundState;
        state.Player.HypeCount = hypeCount;
        state.Player.Hype = hypePoints;
        state.Opponent.HypeCount = hypeCount + 1;
        state.Opponent.Hype = hypePoints + 1;
        connection->Send(state);
        return std::vector{session.PlayerModel.HypeCount.Value(), session.PlayerModel.Hype.Value(),
                           session.OpponentModel.HypeCount.Value(), session.OpponentModel.Hype.Value()};
    };

    EXPECT_EQ(send(RoundState::Anticipation, 1, 10), (std::vector{1, 10, 2, 11}));
    EXPECT_EQ(send(RoundState::Shooting, 3, 30), (std::vector{3, 10, 4, 11}));
    EXPECT_EQ(send(RoundState::Anticipation, 2, 20), (std::vector{2, 20, 3, 21}));
}

} // namespace
} // namespace qd
