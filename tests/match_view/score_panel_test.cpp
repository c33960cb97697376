/*
 * Loads the duel score sheet into a test scene, writes to its models, lets simulated time pass and
 * compares the texts and node properties the view then holds. The fixture leaves the panel hidden,
 * so a test decides whether it appears before or after the match state and the scores are set.
 * That order is what most of the cases are about: it separates a score that waits for a shot from
 * one that shows at once.
 */
#include <QQuickItem>
#include <gtest/gtest.h>

#include "domain/player/player_model.h"
#include "foundation/guide/guide_target_manager.h"
#include "match/hud/shot_clip_model.h"
#include "match/hud/widget_models.h"
#include "match/session/duel_session_model.h"
#include "platform/engine/engine.h"
#include "platform/runtime/container.h"
#include "support/screen.h"

namespace qd {
namespace {

using Scores = std::pair<std::string, std::string>;

void InstallDuelScoreSheet(Container& scene) {
    scene.Bind<GuideTargetManager>();
    scene.Bind<PlayerModel>();
    scene.Bind<DuelSessionModel>();
    scene.Bind<DuelScorePanelModel>();
    scene.Bind<ShotClipModel>();
}

class DuelScore : public testing::Test {
protected:
    // The load is awaited first because the scene's container is resolved on the next line. The
    // panel model is active before a test body runs.
    DuelScore() {
        simulation.Await(engine.Scenes().Load("Sheet"));
        engine.Scenes().ContextOf("Sheet").Resolve<DuelScorePanelModel>().Active.Set(true);
    }

    // Separate calls have to reach the same model: SetScores writes through one call and the tests
    // set MatchState through another.
    DuelSessionModel& Session() { return engine.Scenes().ContextOf("Sheet").Resolve<DuelSessionModel>(); }
    void ShowPanel() { screen.FindAll("sheet").front()->setProperty("panelShown", true); }
    Scores Shown() { return {screen.TextOf("playerPanel > score"), screen.TextOf("opponentPanel > score")}; }
    // The two scores are written one after the other, so an observer can briefly see the new
    // player score beside the old opponent score.
    void SetScores(int player, int opponent) {
        Session().PlayerModel.Score.Set(player);
        Session().OpponentModel.Score.Set(opponent);
    }

    // The declaration order matters: the engine takes its folder from the simulation, and the
    // screen needs both. They are destroyed in reverse.
    Simulation simulation;
    Engine engine{
        simulation.Folder("profile"),
        1,
        {{.Name = "Sheet", .Install = InstallDuelScoreSheet, .View = TestView("match_view/DuelScoreSheet.qml")}}};
    Screen screen{simulation, engine.Root().Resolve<Stage>()};
};

TEST_F(DuelScore, AScoreChangeWaitsForTheShotOnScreen) {
    ShowPanel();
    Session().MatchState.Set(MatchState::InProgress);
    SetScores(1, 0);
    // The two runs bracket the delay: the old score still stands at 2.9 s and the new one must be
    // there by 3.1 s.
    simulation.Run(2.9s);
    EXPECT_EQ(Shown(), Scores("0", "0"));
    simulation.Run(0.2s);
    EXPECT_EQ(Shown(), Scores("1", "0"));

    // The delay runs from the start of the shot's clip, which may come late.
    ShotClipModel& clip = engine.Scenes().ContextOf("Sheet").Resolve<ShotClipModel>();
    // While the clip is awaited the delay does not start, so even 5 s leave the old score.
    // Clearing the flag starts the same wait, bracketed again by 2.9 s and 3.1 s.
    clip.IsAwaited.Set(true);
    SetScores(1, 1);
    simulation.Run(5s);
    EXPECT_EQ(Shown(), Scores("1", "0"));
    clip.IsAwaited.Set(false);
    simulation.Run(2.9s);
    EXPECT_EQ(Shown(), Scores("1", "0"));
    simulation.Run(0.2s);
    EXPECT_EQ(Shown(), Scores("1", "1"));
}

TEST_F(DuelScore, ARejoinedDuelShowsItsScoreAtOnce) {
    // The panel is there before the first state of the duel it rejoins.
    ShowPanel();
    SetScores(2, 1);
    // The scores were written before the duel is in progress, so they must appear within 0.1 s
    // instead of after the delay.
    Session().MatchState.Set(MatchState::InProgress);
    simulation.Run(0.1s);
    EXPECT_EQ(Shown(), Scores("2", "1"));
}

TEST_F(DuelScore, APanelMadeDuringTheDuelShowsTheScoreAsItStands) {
    Session().MatchState.Set(MatchState::InProgress);
    SetScores(3, 2);
    ShowPanel();
    simulation.Run(0.1s);
    EXPECT_EQ(Shown(), Scores("3", "2"));
}

TEST_F(DuelScore, TheSuddenDeathNodeShowsOnlyTheShotOfItsRoundAndIsCurrentUntilThen) {
    struct Case {
        int Round;
        std::vector<bool> History;
        std::vector<std::string> Results;
        std::vector<bool> Current;
    };
    // The fourth node stands for whichever round comes after the third. It shows a result when the
    // history is exactly as long as the round: round 5 with five shots gives the fifth, a goal,
    // while round 4 with five shots gives an empty text. It is current while the history is
    // shorter than the round.
    for (const auto& [round, history, results, current] : {
             Case{3, {true, false}, {"Goal", "Save", "", ""}, {false, false, true, false}},
             Case{3, {true, false, true}, {"Goal", "Save", "Goal", ""}, {false, false, true, false}},
             Case{3, {true, false, true, true}, {"Goal", "Save", "Goal", ""}, {false, false, true, false}},
             Case{4, {true, false, true}, {"Goal", "Save", "Goal", ""}, {false, false, false, true}},
             Case{4, {true, false, true, false}, {"Goal", "Save", "Goal", "Save"}, {false, false, false, false}},
             Case{4, {true, false, true, false, true}, {"Goal", "Save", "Goal", ""}, {false, false, false, false}},
             Case{5, {true, false, true, false}, {"Goal", "Save", "Goal", ""}, {false, false, false, true}},
             Case{5, {true, false, true, false, true}, {"Goal", "Save", "Goal", "Goal"}, {false, false, false, false}},
         }) {
        // The panel is hidden while the values change, so a case does not begin with the panel of
        // the one before.
        screen.FindAll("sheet").front()->setProperty("panelShown", false);
        Session().PlayerModel.PlayerRole.Set(PlayerRole::Striker);
        Session().CurrentRound.Set(round);
        Session().PlayerModel.ScoreHistory.Set(history);
        Session().MatchState.Set(MatchState::InProgress);
        ShowPanel();
        simulation.Run(0.1s);
        std::vector<std::string> shownResults;
        std::vector<bool> shownCurrent;
        // Results are compared by position, so the nodes must be found in the order of their
        // rounds.
        for (const QQuickItem* node : screen.FindAll("playerPanel > node")) {
            shownResults.push_back(node->property("result").toString().toStdString());
            shownCurrent.push_back(node->property("current").toBool());
        }
        EXPECT_EQ(shownResults, results) << "round " << round << " after " << history.size() << " shots";
        EXPECT_EQ(shownCurrent, current) << "round " << round << " after " << history.size() << " shots";
    }
}

TEST_F(DuelScore, TheCaptionNamesTheStageOfTheMatch) {
    ShowPanel();
    DuelScorePanelModel& panel = engine.Scenes().ContextOf("Sheet").Resolve<DuelScorePanelModel>();
    struct Case {
        MatchState State;
        int Round;
        std::string Caption;
    };
    for (const Case& test : {Case{MatchState::Start, 0, "MATCHMAKING"},
                             {MatchState::InProgress, 2, "ROUND 2"},
                             {MatchState::Finished, 3, "FINAL"}}) {
        panel.CurrentRound.Set(test.Round);
        panel.MatchState.Set(test.State);
        // A single step has to be enough, as the caption has no delay. The round number appears in
        // the caption only while the match is in progress.
        simulation.Step();
        EXPECT_EQ(screen.TextOf("round"), test.Caption);
        if (test.State == MatchState::Start) screen.Save("duel_score_matchmaking");
    }
}

} // namespace
} // namespace qd
