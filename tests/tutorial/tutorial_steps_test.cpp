/*
 * Plays scripted tutorial matches without a screen and checks the order of states, steps, choices
 * and scores that come out. The fixture binds the controllers and step processors in a container,
 * over models that the tests hold themselves. `Play` turns JSON into a match config and starts it,
 * and simulated time carries it on. Some tests instead mark the tutorial as initialized and load
 * the steps of one part directly, with no match around them.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "domain/grid/hexagon_grid_model.h"
#include "foundation/time/time_provider.h"
#include "match/hud/duel_hud_controllers.h"
#include "match/hud/widget_models.h"
#include "match/local_duel/local_duel_controllers.h"
#include "platform/engine/screen_sleep.h"
#include "platform/runtime/container.h"
#include "platform/runtime/random.h"
#include "support/device_time.h"
#include "support/mock_analytics.h"
#include "support/simulation.h"
#include "tutorial/guide/guide_trigger_model.h"
#include "tutorial/match/session/tutorial_match_controllers.h"
#include "tutorial/match/session/tutorial_round_adapter.h"
#include "tutorial/match/steps/coaching_step_processors.h"
#include "tutorial/match/steps/duel_step_processors.h"
#include "tutorial/match/steps/tutorial_focus_manager.h"
#include "tutorial/match/steps/tutorial_steps_controller.h"

namespace qd {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using enum RoundState;

/// The states of a part that is left to its scripted shot.
std::vector<RoundState> Then(std::vector<RoundState> states) {
    // Each part passes through these four states, so `Then({})` is a part with no steps and
    // `Then(Then({}))` is two of them in a row.
    states.insert(states.end(), {Anticipation, ShotStats, Shooting, ShotReplay});
    return states;
}

/// A tutorial match without its screen but with its cell selector, in which every card has 10 power, 5 hype and a
/// bonus of 3.
class Script : public testing::Test {
protected:
    Script() {
        // The fixed seed makes the random choices the same on every run.
        Scene.BindValue(Random(1));
        // Bound as instances, so that the tests and the controllers work on the same models.
        Scene.BindInstance(Session);
        Scene.BindInstance(Tutorial);
        Scene.Bind<DeviceTime, ITimeProvider>();
        Scene.Bind<testing::NiceMock<MockAnalytics>, IAnalytics>();
        Scene.Bind<LocalDuelActionSegmentProcessor, IActionSegmentProcessor>();
        Scene.BindInstance(Selector);
        Scene.Bind<ScreenSleep>();
        Scene.Bind<HexagonGridModel>();
        Scene.Bind<DuelZoneSelectorController>();
        Scene.Bind<TutorialStepsController>();
        Scene.Bind<TutorialRoundAdapter, IRoundAdapter>();
        Scene.Bind<TutorialGameLoopController>();
        Scene.Bind<TutorialShotController>();
        Scene.Bind<DelayProcessor>();
        Scene.Bind<SetStateProcessor>();
        Scene.Bind<WaitForActionProcessor>();
        Scene.Bind<OpponentReactionProcessor>();
        Scene.Bind<GuideTriggerModel>();
        Scene.Bind<TapOnElementProcessor>();
        Scene.Start();

        const CardAttributes card{.Power = 10, .Hype = 5, .HypeBonus = 3};
        for (PlayerDuelModel* side : {&Session.PlayerModel, &Session.OpponentModel}) {
            // Both sides get a keeper and a striker, as a script may give the player either role.
            side->Keeper.Set(KeeperCardAttributes{card});
            side->Strikers.Set({StrikerCardAttributes{card}});
        }
        // Subscribed after the scene has started and without the present value, so `States` holds
        // only what a test brings about.
        Session.RoundState.Skip(1).Subscribe(Clock, [this](RoundState state) { States.push_back(state); });
    }

    void Play(const std::string& parts) {
        TutorialMatchConfig match;
        match.RoundConfigs = FromJsonText<std::vector<TutorialRoundConfig>>(parts);
        // The config must be set before `PlayAgain`, which starts the match with it.
        Tutorial.MatchConfig.Set(std::make_shared<const TutorialMatchConfig>(std::move(match)));
        Session.PlayAgain.Execute();
    }
    /// A match ends before a part that has none after it, so these steps are followed by a part without any.
    void PlaySteps(const std::string& steps) { Play(R"([{"steps": )" + steps + R"(}, {"steps": []}])"); }
    /// As a player would: only while the selector lets them.
    void ChooseWhenAllowed(int cell) {
        Selector.SelectionEnabled.WhereTrue().Subscribe(
            Clock, [this, cell] { Selector.PlayerPosition.Set(HexagonGridUtils::GetPositionFromId(cell)); });
    }
    bool Finishes() {
        // The limit is in game time. A script that gets stuck makes this false instead of blocking
        // the test.
        return Clock.RunUntil([this] { return Session.MatchState.Value() == MatchState::Finished; }, 120s);
    }

    Simulation Clock;
    DuelSessionModel Session;
    TutorialModel Tutorial;
    ZoneSelectorModel Selector;
    // Declared after the models that are bound to it, so it is destroyed before them.
    Container Scene{"TutorialMatch"};
    std::vector<RoundState> States;
};

template <class Converter>
concept WritesSteps = requires(const std::vector<TutorialStepPtr>& steps) { Converter::WriteJson(steps); };
static_assert(!WritesSteps<TutorialStepsConverter>, "steps are only read");

TEST(TutorialStepsConverter, ReadsEveryKindByItsExactNameWithItsFields) {
    // Eleven entries, of which six are steps. "Timer" differs in case, one object has no name, and
    // a number, a string and a nested array are no steps at all; they are dropped without leaving
    // gaps, so "delay" is at index 5. The unknown field "extra" is ignored.
    const auto steps = TutorialStepsConverter::ReadJson(Json::parse(R"([
        {"name": "drawCard", "cardId": 3, "to": 1}, {"name": "waitForCard", "cardId": [4, 5]},
        {"name": "playCard", "cardId": 6}, {"name": "showTooltipDialog", "dialog": "gridKey"},
        {"name": "timer", "seconds": 2.5, "extra": true}, {"name": "Timer", "seconds": 1}, {"name": "delay"},
        {"seconds": 1}, 12, "delay", [{"name": "delay"}]])"));
    std::vector<std::string_view> names;
    for (const TutorialStepPtr& step : steps) names.push_back(NameOf(*step));
    EXPECT_THAT(names, ElementsAre("drawCard", "waitForCard", "playCard", "showTooltipDialog", "timer", "delay"));
    EXPECT_EQ(std::get<DrawCardStep>(*steps[0]).CardId, 3);
    EXPECT_EQ(std::get<DrawCardStep>(*steps[0]).To, DrawDestination::Opponent);
    EXPECT_THAT(std::get<WaitForCardStep>(*steps[1]).CardId, ElementsAre(4, 5));
    EXPECT_EQ(std::get<PlayCardStep>(*steps[2]).CardId, 6);
    EXPECT_EQ(std::get<TutorialTooltipDialogStep>(*steps[3]).DialogName, "gridKey");
    EXPECT_EQ(std::get<TimerStep>(*steps[4]).Seconds, 2.5f);
    EXPECT_EQ(std::get<DelayStep>(*steps[5]).Seconds, 0.f) << "a missing field keeps its default";

    // The converter is for the whole list, not for a single step.
    EXPECT_TRUE(TutorialStepsConverter::CanConvert<std::vector<TutorialStepPtr>>());
    EXPECT_FALSE(TutorialStepsConverter::CanConvert<TutorialStepPtr>());
}

TEST_F(Script, InstantStepsPassInOneGoAndEqualDelaysBothRun) {
    PlaySteps(R"([{"name": "setState", "state": "Preparation"}, {"name": "setState", "state": "Boosting"},
                  {"name": "delay", "seconds": 1}, {"name": "delay", "seconds": 1}])");
    // No frame has been stepped yet: both `setState` steps passed within the call that started the
    // match.
    EXPECT_THAT(States, ElementsAre(Anticipation, Preparation, Boosting));
    ASSERT_EQ(Tutorial.RoundSteps.Value().size(), 2u) << "the steps not yet completed, the current one first";
    EXPECT_EQ(Tutorial.RoundSteps.Value().front(), Tutorial.CurrentStep.Value());
    // The first delay ends after 1 s and the second, equal to it, starts only then, so one step is
    // left at 1.9 s. The next 0.3 s lead past the end at 2 s.
    Clock.Run(1.9s);
    EXPECT_EQ(Tutorial.RoundSteps.Value().size(), 1u);
    EXPECT_FALSE(Tutorial.AllStepsCompleted.Value());
    Clock.Run(0.3s);
    EXPECT_TRUE(Tutorial.AllStepsCompleted.Value());
}

TEST_F(Script, WhatIsNoKnownStepHoldsNothingUp) {
    // The first five entries are no steps. "Delay" is not "delay", and its 500 seconds would
    // exceed the 120 that `Finishes` allows. The last three are read as steps, but this scene has
    // no processor for them, and they pass.
    PlaySteps(R"([7, "delay", [], {}, {"name": 3}, {"name": "Delay", "seconds": 500}, {"name": "waitForCard"},
                  {"name": "drawCard", "cardId": 3, "to": 0}, {"name": "playCard", "cardId": 3}])");
    EXPECT_TRUE(Finishes());
    EXPECT_THAT(States, ElementsAreArray(Then({Anticipation, ShotStats, Shooting, ShotReplay})));
}

TEST_F(Script, APartWhoseStepsCannotBeReadIsPlayedWithoutThem) {
    // Must come before `Play`, because an unexpected error fails the test as soon as it is logged.
    Clock.AllowError("Cannot read the tutorial's steps");
    // The text "soon" is no number, so the steps of this part are lost, but its automatic
    // transitions still take it through Preparation and Boosting.
    Play(R"([{"autoTransitions": true, "steps": [{"name": "delay", "seconds": "soon"}]}, {"steps": []}])");
    EXPECT_TRUE(Finishes());
    EXPECT_THAT(States, ElementsAreArray(Then({Anticipation, Preparation, Boosting, ShotStats, Shooting, ShotReplay})));
}

TEST_F(Script, WaitsForOneOfTheListedCellsOrForAnyWithoutAList) {
    // The empty list is satisfied by cell 4. The next step then waits until 6 is chosen, and the
    // last one accepts that same 6 without a new choice.
    PlaySteps(R"([{"name": "setState", "state": "Preparation"}, {"name": "waitForAction", "sectorIds": []},
                  {"name": "waitForAction", "sectorIds": [5, 6]}, {"name": "waitForAction", "sectorIds": [6]}])");
    Session.PlayerModel.SectorId.Set(4);
    EXPECT_FALSE(Tutorial.AllStepsCompleted.Value());
    Session.PlayerModel.SectorId.Set(6);
    EXPECT_TRUE(Finishes());
    EXPECT_THAT(States, ElementsAreArray(Then({Anticipation, Preparation, Boosting, ShotStats, Shooting, ShotReplay})));
}

TEST_F(Script, ACellThatTheStepDoesNotAskForStaysChosenWhileTheStepWaitsOn) {
    PlaySteps(R"([{"name": "waitForAction", "sectorIds": [0, 3, 7, 10]}, {"name": "delay", "seconds": 1}])");
    // Neither cell is in the list. The choice reaches the session all the same, while the step
    // stays current.
    for (const int wrong : {14, 9}) {
        Selector.PlayerPosition.Set(HexagonGridUtils::GetPositionFromId(wrong));
        EXPECT_EQ(Session.PlayerModel.SectorId.Value(), wrong);
        EXPECT_EQ(NameOf(*Tutorial.CurrentStep.Value()), "waitForAction") << "cell " << wrong;
        EXPECT_TRUE(Selector.SelectionEnabled.Value()) << "the player may choose again";
    }
    Selector.PlayerPosition.Set(HexagonGridUtils::GetPositionFromId(7));
    // The right cell ends the step at once, with no frame in between.
    EXPECT_EQ(NameOf(*Tutorial.CurrentStep.Value()), "delay");
    EXPECT_TRUE(Finishes());
}

TEST_F(Script, EveryPartThatAsksForAChoiceGetsAFreshOne) {
    // The player takes the cells 4, 5 and 6, one each time that the selector lets them.
    std::vector<std::optional<int>> shots;
    Session.RoundState.WhereEquals(Shooting).Subscribe(Clock,
                                                       [&] { shots.push_back(Session.PlayerModel.SectorId.Value()); });
    Selector.SelectionEnabled.WhereTrue().Subscribe(Clock, [&] {
        // The number of shots so far gives the cell: 4 before the first, 5 before the second and 6
        // before the third.
        Selector.PlayerPosition.Set(HexagonGridUtils::GetPositionFromId(4 + static_cast<int>(shots.size())));
    });
    // A later part's first step comes before its anticipation, so these begin with a pause.
    Play(R"([{"steps": [{"name": "waitForAction", "sectorIds": [4]}]},
             {"steps": [{"name": "delay", "seconds": 0.1}, {"name": "setState", "state": "Preparation"},
                        {"name": "waitForAction", "sectorIds": [5]}]},
             {"steps": [{"name": "delay", "seconds": 0.1}, {"name": "waitForAction", "sectorIds": []},
                        {"name": "delay", "seconds": 1}]}])");
    ASSERT_TRUE(Finishes()) << "a choice asked for outside the preparation";
    EXPECT_THAT(shots, ElementsAre(4, 5, 6)) << "each part waits for a choice of its own";
}

TEST_F(Script, ALaterPartsFirstStepComesBeforeThePartBegins) {
    // The first part's steps wait for the match to begin; a later part's first step comes as its steps are loaded,
    // so a state that it sets gives way to the part's anticipation.
    Play(R"([{"steps": [{"name": "setState", "state": "Preparation"}, {"name": "delay", "seconds": 1}]},
             {"steps": [{"name": "setState", "state": "Preparation"}, {"name": "delay", "seconds": 1}]}])");
    EXPECT_TRUE(Finishes());
    // The second Preparation stands before the second Anticipation. That part then goes straight
    // to ShotStats, while the first part, whose Preparation came in its turn, also passes through
    // Boosting.
    EXPECT_THAT(States, ElementsAre(Anticipation, Preparation, Boosting, ShotStats, Shooting, ShotReplay, Preparation,
                                    Anticipation, ShotStats, Shooting, ShotReplay));
}

TEST_F(Script, ALaterPartsFirstStepSeesItsOwnPart) {
    // Its first step runs inside the loading, so the part is in place before it: the last part's shot would be wrong.
    Tutorial.IsInitialized.Set(true);
    std::vector<int> seen;
    // The step goes back to null once it has passed; `WhereTrue` leaves that out, so each part
    // adds one entry.
    Tutorial.CurrentStep.WhereTrue().Subscribe(Clock, [&] { seen.push_back(Tutorial.RoundConfig.ShotVideoIndex); });
    for (const int index : {3, 8}) {
        Scene.Resolve<TutorialStepsController>().InitializeSteps(FromJsonText<TutorialRoundConfig>(fmt::format(
            R"({{"shotVideoIndex": {}, "steps": [{{"name": "setState", "state": "Preparation"}}]}})", index)));
    }
    EXPECT_THAT(seen, ElementsAre(3, 8));
}

TEST_F(Script, AMatchEndsBeforeAPartThatHasNoneAfterIt) {
    // So a match of one part plays none; of two, both; and of three, all three (above).
    Play(R"([{"steps": [{"name": "delay", "seconds": 1}]}])");
    EXPECT_TRUE(Finishes());
    EXPECT_THAT(States, testing::IsEmpty());
}

TEST_F(Script, TheOpponentReactsAtTheDistanceAskedFor) {
    // The index is the distance from cell 7: the cell itself, the six around it and the remaining
    // ten. Together they hold each of the cells 0 to 16 once.
    const std::vector<std::set<int>> bands{{7}, {0, 3, 4, 10, 11, 14}, {1, 2, 5, 6, 8, 9, 12, 13, 15, 16}};
    Tutorial.IsInitialized.Set(true);
    Session.PlayerModel.SectorId.Set(7);
    for (int distance = 0; distance < std::ssize(bands); ++distance) {
        const auto part = FromJsonText<TutorialRoundConfig>(
            fmt::format(R"({{"steps": [{{"name": "opponentReaction", "distanceFromPlayer": {}}}]}})", distance));
        std::set<int> picked;
        // Repeated so that every cell of a band turns up. With ten cells and an even choice, one
        // given cell is missed by all 100 attempts about three times in 100,000.
        for (int attempt = 0; attempt < 100; ++attempt) {
            auto& steps = Scene.Resolve<TutorialStepsController>();
            steps.InitializeSteps(part);
            picked.insert(Session.OpponentModel.SectorId.Value().value());
        }
        // Equal sets mean both that no cell outside the band was picked and that none inside was
        // left out.
        EXPECT_EQ(picked, bands[distance]);
    }
}

TEST_F(Script, HypeWrapsAboveTenAndRaisesThePowerFromThePartAfter) {
    std::vector<std::tuple<int, int>> hypeAndPower;
    Session.RoundState.WhereEquals(Shooting).Subscribe(
        Clock, [&] { hypeAndPower.emplace_back(Session.PlayerModel.Hype.Value(), Session.PlayerModel.Power.Value()); });
    // A goal as striker or a save as keeper adds 5 hype to the player: 0, 5, 10, then 15, which
    // wraps to 5. Ten itself is kept. The fourth part still shows power 10, and the bonus of 3
    // shows from the fifth on. The goal let in during the fourth part adds nothing to the player.
    Play(R"([{"playerRole": "striker", "shotResult": "Goal"}, {"playerRole": "keeper", "shotResult": "Save"},
             {"playerRole": "striker", "shotResult": "Goal"}, {"playerRole": "keeper", "shotResult": "Goal"},
             {"playerRole": "striker", "shotResult": "Miss"}, {"playerRole": "keeper", "shotResult": "Miss"},
             {"playerRole": "striker", "shotResult": "Goal"}])");
    ASSERT_TRUE(Finishes());
    using Part = std::tuple<int, int>;
    // Two parts make a round. After six parts the player leads by 2 to 1, so the seventh is not
    // played.
    EXPECT_THAT(hypeAndPower,
                ElementsAre(Part(0, 10), Part(5, 10), Part(10, 10), Part(5, 10), Part(5, 13), Part(5, 13)))
        << "the lead after three rounds ends the match before the script does";
    EXPECT_EQ(Session.PlayerModel.Score.Value(), 2);
    // The opponent gained hype only from its goal in the fourth part.
    EXPECT_EQ(Session.OpponentModel.Hype.Value(), 5);
}

TEST_F(Script, TapOnElementPointsTheGuideAtTheCardThatItNamesOrGoesOnAtOnce) {
    Tutorial.IsInitialized.Set(true);
    const auto& guide = Scene.Resolve<GuideTriggerModel>();
    GuideTargetPresenter player, opponent, older;
    // Loads a part with the tap step and a delay behind it, and tells whether the tap is being
    // waited for. If the step goes on at once, the delay is already the current one.
    const auto start = [&](const std::string& element) {
        Scene.Resolve<TutorialStepsController>().InitializeSteps(FromJsonText<TutorialRoundConfig>(fmt::format(
            R"({{"steps": [{{"name": "tapOnElement", "element": "{}"}}, {{"name": "delay", "seconds": 1}}]}})",
            element)));
        return NameOf(*Tutorial.CurrentStep.Value()) == "tapOnElement";
    };
    EXPECT_FALSE(start("playerCard")) << "without a focus manager";

    TutorialFocusManager first;
    // The earlier manager holds a different card, so a lookup in the wrong manager would show up
    // as a wrong target.
    first.setPlayerCard(&older);
    // Held in an optional so that the later manager can be taken away before the test ends.
    std::optional<TutorialFocusManager> cards(std::in_place);
    cards->setPlayerCard(&player);
    struct Case {
        std::string Element;
        GuideTargetPresenter* Card;
    };
    // In the second case no opponent card has been set yet. The third name differs only in case,
    // and the fourth is no card at all.
    for (const auto& [element, card] : {Case{"playerCard", &player}, Case{"opponentCard", nullptr},
                                        Case{"PlayerCard", nullptr}, Case{"cell3", nullptr}}) {
        // Kept because the request of an earlier case stays in the model; a case without a card
        // must leave it as it was.
        const GuideRequestPtr before = guide.GuideRequested.Value();
        EXPECT_EQ(start(element), card != nullptr) << element;
        if (!card) {
            EXPECT_EQ(guide.GuideRequested.Value(), before) << element << " asks for no guide";
            continue;
        }
        const auto& click = std::get<ButtonClick>(*guide.GuideRequested.Value());
        EXPECT_EQ(click.Target, card->Target()) << "the last focus manager made is the one used";
        EXPECT_TRUE(click.Properties.ShowFocusHole);
        EXPECT_EQ(click.Properties.ClickActionAllowedDelayInSeconds, 1);
        EXPECT_EQ(click.Properties.Scale, 1.0f);
        // Calling the follow-up by hand stands for the finished tap. A few frames later the step
        // has given way to the delay.
        click.AdditionalAction();
        Clock.Run(0.1s);
        EXPECT_EQ(NameOf(*Tutorial.CurrentStep.Value()), "delay") << "the tap on the card ends the step";
    }
    cards->setOpponentCard(&opponent);
    EXPECT_TRUE(start("opponentCard"));
    EXPECT_EQ(std::get<ButtonClick>(*guide.GuideRequested.Value()).Target, opponent.Target());
    cards.reset();
    // The first manager still exists and has a player card, but it does not take over again.
    EXPECT_FALSE(start("playerCard")) << "the last one made has gone";
}

TEST_F(Script, EveryPlayAgainAfterTheEndStartsTheMatchAfreshAndNoneWhileItIsPlayed) {
    const std::string parts =
        R"([{"playerRole": "striker", "shotResult": "Goal", "steps": [{"name": "delay", "seconds": 1}]},
                                  {"playerRole": "keeper", "shotResult": "Save"}])";
    Play(parts);
    // Half a second falls inside the one-second delay of the first part, so the second `PlayAgain`
    // comes while the match is played.
    Clock.Run(0.5s);
    Session.PlayAgain.Execute();
    ASSERT_TRUE(Finishes());
    EXPECT_THAT(States, ElementsAreArray(Then(Then({})))) << "a play again while the match is played changes nothing";
    EXPECT_EQ(Session.PlayerModel.Score.Value(), 1);

    // Emptied so that the second match is compared on its own.
    States.clear();
    Session.PlayAgain.Execute();
    // The new match is under way within the call itself: round, part and score are back at their
    // start before any frame.
    EXPECT_EQ(Session.MatchState.Value(), MatchState::InProgress);
    EXPECT_EQ(Session.CurrentRound.Value(), 1);
    EXPECT_EQ(Session.RoundPart.Value(), 1);
    EXPECT_EQ(Session.PlayerModel.Score.Value(), 0) << "a new match starts from nothing";
    ASSERT_TRUE(Finishes());
    // The same states come again in full, so the script is played from its first part and not from
    // where it ended.
    EXPECT_THAT(States, ElementsAreArray(Then(Then({}))));
}

} // namespace
} // namespace qd
