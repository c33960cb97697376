#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "foundation/time/time_provider.h"
#include "match/local_duel/local_duel_controllers.h"
#include "platform/runtime/container.h"
#include "platform/runtime/random.h"
#include "support/mock_analytics.h"
#include "support/simulation.h"
#include "tutorial/match/session/tutorial_match_controllers.h"
#include "tutorial/match/session/tutorial_round_adapter.h"
#include "tutorial/match/steps/duel_step_processors.h"
#include "tutorial/match/steps/tutorial_steps_controller.h"

namespace qd {
namespace {

using testing::ElementsAre;
using enum RoundState;

struct FrameTime final : ITimeProvider {
    DateTime UtcNow() override { return Time::UtcNow(); }
    bool IsValid() const override { return true; }
};

/// A tutorial match without its screen, in which every card has 10 power, 5 hype and a bonus of 3.
class Script : public testing::Test {
protected:
    Script() {
        Scene.BindValue(Random(1));
        Scene.BindInstance(Session);
        Scene.BindInstance(Tutorial);
        Scene.Bind<FrameTime, ITimeProvider>();
        Scene.Bind<testing::NiceMock<MockAnalytics>, IAnalytics>();
        Scene.Bind<LocalDuelActionSegmentProcessor, IActionSegmentProcessor>();
        Scene.Bind<TutorialStepsController>();
        Scene.Bind<TutorialRoundAdapter, IRoundAdapter>();
        Scene.Bind<TutorialGameLoopController>();
        Scene.Bind<TutorialShotController>();
        Scene.Bind<DelayProcessor>();
        Scene.Bind<SetStateProcessor>();
        Scene.Bind<WaitForActionProcessor>();
        Scene.Bind<OpponentReactionProcessor>();
        Scene.Start();

        const CardAttributes card{.Power = 10, .Hype = 5, .HypeBonus = 3};
        for (PlayerDuelModel* side : {&Session.PlayerModel, &Session.OpponentModel}) {
            side->Keeper.Set(KeeperCardAttributes{card});
            side->Strikers.Set({StrikerCardAttributes{card}});
        }
        Session.RoundState.Skip(1).Subscribe(Clock, [this](RoundState state) { States.push_back(state); });
    }

    void Play(const std::string& parts) {
        Tutorial.MatchConfig.RoundConfigs = FromJsonText<std::vector<TutorialRoundConfig>>(parts);
        Session.PlayAgain.Execute();
    }
    void PlaySteps(const std::string& steps) { Play(R"([{"steps": )" + steps + "}]"); }
    bool Finishes() {
        return Clock.RunUntil([this] { return Session.MatchState.Value() == MatchState::Finished; }, 120s);
    }

    Simulation Clock;
    DuelSessionModel Session;
    TutorialModel Tutorial;
    Container Scene{"TutorialMatch"};
    std::vector<RoundState> States;
};

TEST_F(Script, InstantStepsPassInOneGoAndEqualDelaysBothRun) {
    PlaySteps(R"([{"name": "setState", "state": "Preparation"}, {"name": "setState", "state": "Boosting"},
                  {"name": "delay", "seconds": 1}, {"name": "delay", "seconds": 1}])");
    EXPECT_THAT(States, ElementsAre(Anticipation, Preparation, Boosting));
    Clock.Run(1.9s);
    EXPECT_FALSE(Tutorial.AllStepsCompleted.Value());
    Clock.Run(0.3s);
    EXPECT_TRUE(Tutorial.AllStepsCompleted.Value());
}

TEST_F(Script, WhatIsNoKnownStepHoldsNothingUp) {
    PlaySteps(R"([7, "delay", [], {}, {"name": 3}, {"name": "Delay", "seconds": 500}, {"name": "waitForCard"}])");
    EXPECT_TRUE(Finishes());
    EXPECT_THAT(States, ElementsAre(Anticipation, ShotStats, Shooting, ShotReplay));
}

TEST_F(Script, APartWhoseStepsCannotBeReadIsPlayedWithoutThem) {
    Clock.AllowError("Cannot read the tutorial's steps");
    Play(R"([{"autoTransitions": true, "steps": [{"name": "delay", "seconds": "soon"}]}])");
    EXPECT_TRUE(Finishes());
    EXPECT_THAT(States, ElementsAre(Anticipation, Preparation, Boosting, ShotStats, Shooting, ShotReplay));
}

TEST_F(Script, WaitsForOneOfTheListedCellsOrForAnyWithoutAList) {
    PlaySteps(R"([{"name": "waitForAction", "sectorIds": []}, {"name": "setState", "state": "Preparation"},
                  {"name": "waitForAction", "sectorIds": [5, 6]}, {"name": "waitForAction", "sectorIds": [6]}])");
    EXPECT_EQ(Session.RoundState.Value(), Anticipation);
    Session.PlayerModel.SectorId.Set(4);
    EXPECT_EQ(Session.RoundState.Value(), Preparation);
    EXPECT_FALSE(Tutorial.AllStepsCompleted.Value());
    Session.PlayerModel.SectorId.Set(6);
    EXPECT_TRUE(Finishes());
    EXPECT_THAT(States, ElementsAre(Anticipation, Preparation, Boosting, ShotStats, Shooting, ShotReplay));
}

TEST_F(Script, TheOpponentReactsAtTheDistanceAskedFor) {
    const std::vector<std::set<int>> bands{{7}, {0, 3, 4, 10, 11, 14}, {1, 2, 5, 6, 8, 9, 12, 13, 15, 16}};
    Tutorial.IsInitialized.Set(true);
    Session.PlayerModel.SectorId.Set(7);
    for (int distance = 0; distance < std::ssize(bands); ++distance) {
        const auto part = FromJsonText<TutorialRoundConfig>(
            fmt::format(R"({{"steps": [{{"name": "opponentReaction", "distanceFromPlayer": {}}}]}})", distance));
        std::set<int> picked;
        for (int attempt = 0; attempt < 100; ++attempt) {
            Scene.Resolve<TutorialStepsController>().InitializeSteps(part);
            picked.insert(Session.OpponentModel.SectorId.Value().value());
        }
        EXPECT_EQ(picked, bands[distance]);
    }
}

TEST_F(Script, HypeWrapsAboveTenAndRaisesThePowerFromThePartAfter) {
    std::vector<std::tuple<int, int>> hypeAndPower;
    Session.RoundState.WhereEquals(Shooting).Subscribe(
        Clock, [&] { hypeAndPower.emplace_back(Session.PlayerModel.Hype.Value(), Session.PlayerModel.Power.Value()); });
    Play(R"([{"playerRole": "striker", "shotResult": "Goal"}, {"playerRole": "keeper", "shotResult": "Save"},
             {"playerRole": "striker", "shotResult": "Goal"}, {"playerRole": "keeper", "shotResult": "Goal"},
             {"playerRole": "striker", "shotResult": "Miss"}, {"playerRole": "keeper", "shotResult": "Miss"},
             {"playerRole": "striker", "shotResult": "Goal"}])");
    ASSERT_TRUE(Finishes());
    using Part = std::tuple<int, int>;
    EXPECT_THAT(hypeAndPower,
                ElementsAre(Part(0, 10), Part(5, 10), Part(10, 10), Part(5, 10), Part(5, 13), Part(5, 13)))
        << "the lead after three rounds ends the match before the script does";
    EXPECT_EQ(Session.PlayerModel.Score.Value(), 2);
    EXPECT_EQ(Session.OpponentModel.Hype.Value(), 5);
}

} // namespace
} // namespace qd
