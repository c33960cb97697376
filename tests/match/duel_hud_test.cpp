/*
 * Drives the HUD controllers of a duel by writing to the session model and reading what reaches
 * the widget models. The fixture prepares round 1 with the player as striker; its tests then build
 * the controllers, call Initialize and move RoundState through the phases of a round. Results that
 * come with a delay need the simulation to run before they are read. A last test, without the
 * fixture, resolves the widget models from a container.
 */
#include <gtest/gtest.h>

#include "domain/grid/hexagon_grid_model.h"
#include "match/event_hud/event_widget_models.h"
#include "match/event_standings/event_standings_models.h"
#include "match/hud/duel_hud_controllers.h"
#include "match/hud/shot_clip_model.h"
#include "match/match_installers.h"
#include "match/session/match_kind.h"
#include "platform/runtime/container.h"
#include "platform/runtime/random.h"
#include "support/simulation.h"

namespace qd {
namespace {

// For tests that look only at the models and not at the cells handed on.
struct NoProcessor final : IActionSegmentProcessor {
    void SetActionSegment(PlayerGameModel&, int) override {}
};

// Keeps the cells in order and with repeats, so a test can tell a cell sent twice from one sent
// once.
struct RecordingProcessor final : IActionSegmentProcessor {
    std::vector<int> Cells;
    void SetActionSegment(PlayerGameModel&, int segmentId) override { Cells.push_back(segmentId); }
};

/// The player strikes with a card of hype 3 at the opponent's keeper of hype 5, then keeps against a striker of 7.
class DuelHud : public testing::Test {
protected:
    DuelHud() {
        StrikerCardAttributes striker;
        striker.Hype = 3;
        striker.Accuracy = 80;
        // The accuracy test picks this cell, the striker's only green one, and expects an accuracy
        // above 0 there.
        striker.GreenSegments = {HexagonGridUtils::CentreCellId};
        KeeperCardAttributes keeper;
        keeper.Hype = 5;
        // Both sides start with the same cards, and only the opponent's strikers are raised to 7
        // below. A hype of 3 therefore points to the player's striker and 7 to the opponent's,
        // while 5 is the keeper of either side.
        for (PlayerDuelModel* side : {&session.PlayerModel, &session.OpponentModel}) {
            side->Keeper.Set(keeper);
            side->Strikers.Set({striker, striker, striker});
        }
        // Works on a copy and sets it back as a whole, so the change goes through the property
        // like any other write.
        auto opponentStrikers = session.OpponentModel.Strikers.Value();
        for (auto& card : opponentStrikers) card.Hype = 7;
        session.OpponentModel.Strikers.Set(opponentStrikers);
        session.CurrentRound.Set(1);
        session.AssignRoles(PlayerRole::Striker);
    }

    Simulation simulation;
    DuelSessionModel session;
    /// No clip is awaited: the results follow the shooting's start.
    ShotClipModel shotClip;
};

TEST_F(DuelHud, TheCardsPanelTakesTheCardsOfTheRoundOnceTheSessionHasThem) {
    CardsPanelModel panel;
    DuelCardsPanelController controller(panel, session);
    // Set before Initialize, so the controller finds a round already under way but a session
    // without cards.
    session.RoundState.Set(RoundState::Anticipation);
    controller.Initialize();
    EXPECT_FALSE(panel.IsInitialized.Value());
    EXPECT_EQ(panel.PlayerStats.HypeRange.Value(), 0) << "untouched before the session has its cards";

    // This write alone has to fill the panel, as the round state doesn't change here.
    session.IsInitialized.Set(true);
    EXPECT_TRUE(panel.IsInitialized.Value());
    EXPECT_FALSE(panel.AnimationsEnabled.Value());
    EXPECT_EQ(panel.PlayerStats.HypeRange.Value(), 3);
    EXPECT_EQ(panel.OpponentStats.HypeRange.Value(), 5);

    session.RoundState.Set(RoundState::Preparation);
    EXPECT_TRUE(panel.AnimationsEnabled.Value());
    // Hype follows what the side has gathered, while HypeRange comes from its card for the round
    // and stays at 5.
    session.OpponentModel.Hype.Set(4);
    EXPECT_EQ(panel.OpponentStats.Hype.Value(), 4);

    // With the roles swapped, the player's side shows its keeper's 5 and the opponent's its
    // striker's 7.
    session.AssignRoles(PlayerRole::Keeper);
    session.RoundState.Set(RoundState::Anticipation);
    EXPECT_FALSE(panel.AnimationsEnabled.Value());
    EXPECT_EQ(panel.PlayerStats.HypeRange.Value(), 5);
    EXPECT_EQ(panel.OpponentStats.HypeRange.Value(), 7);
}

TEST_F(DuelHud, TheShotResultTextHoldsTheHypeOfTheSideTheShotFavoured) {
    ShotResultTextModel text;
    DuelShotResultTextController controller(session, text, shotClip);
    session.IsInitialized.Set(true);
    controller.Initialize();
    session.PlayerModel.Hype.Set(2);
    session.OpponentModel.Hype.Set(6);
    // The result is set before Shooting because entering that state starts the wait for the text.
    // The extra 0.1 s carries the clock past the delay, and the return to Anticipation lets the
    // next call enter Shooting anew.
    const auto shoot = [&](ShotResultType result) {
        session.ShotResult.Set(result);
        session.RoundState.Set(RoundState::Shooting);
        simulation.Run(MatchConstants::ShotResultDelay + 0.1s);
        EXPECT_TRUE(text.Visible.Value());
        session.RoundState.Set(RoundState::Anticipation);
        // Read after the round has moved on, so the text's values must outlast the shot they
        // belong to.
        return std::tuple(text.CurrentHype, text.HypeGained, text.PlayerWonRound.Value());
    };

    // The opponent gains: 6 is its gathered hype, 5 the hype of its keeper's card, and false says
    // that the player lost the round.
    EXPECT_EQ(shoot(ShotResultType::Save), std::tuple(6, 5, false)) << "the opponent's keeper saved";
    // Expects the values of the save just before, so these two calls must stay in this order.
    EXPECT_EQ(shoot(ShotResultType::Miss), std::tuple(6, 5, false)) << "a miss leaves them";
    EXPECT_EQ(shoot(ShotResultType::Goal), std::tuple(2, 3, true));
    session.AssignRoles(PlayerRole::Keeper);
    // As keeper the player gains from a save, 2 gathered and 5 from the card; a goal then gives
    // the opponent 6 and its striker's 7.
    EXPECT_EQ(shoot(ShotResultType::Save), std::tuple(2, 5, true));
    EXPECT_EQ(shoot(ShotResultType::Goal), std::tuple(6, 7, false));
}

TEST_F(DuelHud, TheZoneSelectorKeepsTheAccuracyOfTheStrikersChoice) {
    ZoneSelectorModel selector;
    NoProcessor processor;
    HexagonGridModel grid;
    Random random(1);
    DuelZoneSelectorController controller(selector, processor, session, grid, random);
    controller.Initialize();
    const GridPosition centre = HexagonGridUtils::GetPositionFromId(HexagonGridUtils::CentreCellId);

    selector.PlayerPosition.Set(centre);
    // Computed by the same function from the card of round 1 and narrowed to float like the
    // model's value, so the two can be compared exactly.
    const float accuracy =
        static_cast<float>(HexagonGridUtils::GetShotAccuracy(centre, session.PlayerModel.GetStriker(1)));
    EXPECT_GT(accuracy, 0);
    EXPECT_EQ(selector.CurrentAccuracy.Value(), accuracy);

    session.AssignRoles(PlayerRole::Keeper);
    // Cell 0 reaches the player's SelectedZone, yet the accuracy shown stays that of the centre.
    selector.PlayerPosition.Set(HexagonGridUtils::GetPositionFromId(0));
    EXPECT_EQ(session.PlayerModel.SelectedZone.Value(), HexagonGridUtils::GetPositionFromId(0));
    EXPECT_EQ(selector.CurrentAccuracy.Value(), accuracy) << "a keeper's choice leaves it";
}

TEST_F(DuelHud, HypeFliesOnceAShotTowardsTheSideItFavoured) {
    HypeEmitterModel emitter;
    DuelHypeEmitterController controller(emitter, session, shotClip);
    session.IsInitialized.Set(true);
    controller.Initialize();
    std::vector<std::string> emitted;
    Owner listener;
    emitter.EmitPlayerHype.Subscribe(listener, [&](int hype) { emitted.push_back("player " + std::to_string(hype)); });
    emitter.EmitOpponentHype.Subscribe(listener,
                                       [&](int hype) { emitted.push_back("opponent " + std::to_string(hype)); });
    const auto shoot = [&](PlayerRole role, ShotResultType result) {
        // Each shot is judged by its own emissions alone.
        emitted.clear();
        session.AssignRoles(role);
        session.ShotResult.Set(result);
        // The device's replay and the backend's late Shooting both come within the one shot.
        for (const RoundState state : {RoundState::Shooting, RoundState::ShotReplay, RoundState::Shooting}) {
            session.RoundState.Set(state);
            simulation.Run(1s);
        }
        // The three states took 3 s; one more full delay gives an emission started by the last
        // Shooting time to show up, so a second one would be caught.
        simulation.Run(MatchConstants::ShotResultDelay);
        session.RoundState.Set(RoundState::Anticipation);
        return emitted;
    };

    using Emitted = std::vector<std::string>;
    // The amounts are those of the cards: no side's gathered hype is set in this test. A goal
    // favours the striker's side, a save the keeper's, and a miss emits nothing.
    EXPECT_EQ(shoot(PlayerRole::Striker, ShotResultType::Goal), Emitted{"player 3"});
    EXPECT_EQ(shoot(PlayerRole::Striker, ShotResultType::Save), Emitted{"opponent 5"});
    EXPECT_EQ(shoot(PlayerRole::Keeper, ShotResultType::Save), Emitted{"player 5"});
    EXPECT_EQ(shoot(PlayerRole::Keeper, ShotResultType::Goal), Emitted{"opponent 7"});
    EXPECT_EQ(shoot(PlayerRole::Striker, ShotResultType::Miss), Emitted{});
}

/// The zone selector of a duel, and the cells it hands on.
struct ZoneSelection {
    // The session is shared with the caller and must outlive this object. The seed decides the
    // controller's random draws.
    explicit ZoneSelection(DuelSessionModel& session, std::uint64_t seed = 7)
        : random(seed), controller(selector, processor, session, grid, random) {
        controller.Initialize();
    }

    ZoneSelectorModel selector;
    RecordingProcessor processor;
    HexagonGridModel grid;
    Random random;
    // Declared last because it works on the members above: it has to be built after them and
    // destroyed before them.
    DuelZoneSelectorController controller;
};

TEST_F(DuelHud, APlayerWithoutACellAtBoostingGetsAnOpenOneAndTheGridFollowsTheRole) {
    constexpr int openCell = 12;
    std::vector<int> locked;
    // Locks every cell but 12, which leaves the draw a single outcome.
    for (int cell = 0; cell < HexagonGridUtils::CellCount; ++cell)
        if (cell != openCell) locked.push_back(cell);
    session.LockedSegments.Set(locked);
    session.MatchState.Set(MatchState::InProgress);
    // Whatever the draw, only the open cell can come of it.
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        ZoneSelection zone(session, seed);
        // The names bind by position, so they must follow the order in which ZoneSelection
        // declares its members.
        auto& [selector, processor, grid, random, controller] = zone;
        // The session outlives each pass and was left at Boosting with cell 12 selected, so the
        // round has to begin again before the hint can show and a cell can be drawn.
        session.RoundState.Set(RoundState::Anticipation);
        session.RoundState.Set(RoundState::Preparation);
        EXPECT_TRUE(selector.HintActive.Value());

        session.RoundState.Set(RoundState::Boosting);
        // Exactly one entry: the drawn cell is handed on once.
        EXPECT_EQ(processor.Cells, std::vector{openCell}) << "seed " << seed;
        EXPECT_EQ(session.PlayerModel.SelectedZone.Value(), HexagonGridUtils::GetPositionFromId(openCell));
        EXPECT_FALSE(selector.HintActive.Value());
    }

    ZoneSelection zone(session);
    auto& [selector, processor, grid, random, controller] = zone;
    // Holds right after Initialize, before any role change, so the controller also takes over the
    // role it finds.
    EXPECT_EQ(grid.PlayerRole.Value(), PlayerRole::Striker);
    session.AssignRoles(PlayerRole::Keeper);
    EXPECT_EQ(grid.PlayerRole.Value(), PlayerRole::Keeper);
    EXPECT_EQ(selector.PlayerRole.Value(), PlayerRole::Keeper);
}

TEST_F(DuelHud, AChoiceThatTheBackendHasNotEchoedYetIsSentAgainAtBoostingRatherThanARandomOne) {
    ZoneSelection zone(session);
    auto& [selector, processor, grid, random, controller] = zone;
    session.MatchState.Set(MatchState::InProgress);
    session.RoundState.Set(RoundState::Preparation);
    constexpr int chosen = 4;
    // Choosing hands cell 4 on at once, which gives the first of the two entries expected below.
    selector.PlayerPosition.Set(HexagonGridUtils::GetPositionFromId(chosen));
    // The next game state, sent before the choice reached the backend, has no cell for the player.
    session.PlayerModel.SelectedZone.Set(std::nullopt);

    session.RoundState.Set(RoundState::Boosting);
    // The second 4 is sent on entering Boosting, when the player's SelectedZone is empty. The
    // controller has to remember the choice for this, since the session no longer holds it.
    EXPECT_EQ(processor.Cells, (std::vector{chosen, chosen}));
    EXPECT_EQ(session.PlayerModel.SelectedZone.Value(), HexagonGridUtils::GetPositionFromId(chosen));
}

TEST(MatchWidgets, EveryWidgetModelIsThereWhateverTheKindOfMatch) {
    Container scene{"MatchUI"};
    InstallWidgetModels(scene);
    scene.Start();
    // Of the four widgets asked here, only the cards panel starts active.
    EXPECT_TRUE(scene.Resolve<CardsPanelModel>().Active.Value()) << "the cards panel shows before anyone writes it";
    EXPECT_FALSE(scene.Resolve<ZoneSelectorModel>().Active.Value());
    EXPECT_FALSE(scene.Resolve<ShotResultTextModel>().Active.Value());
    EXPECT_FALSE(scene.Resolve<EmojiChatModel>().Active.Value());
    EXPECT_TRUE(scene.Resolve<EventScorePanelModel>().ScoreHistory.Value().empty());
    // From here on the Resolve call is itself the check; no value is read from these models.
    scene.Resolve<TextChatModel>();
    scene.Resolve<EventRewardsButtonModel>();
    scene.Resolve<EventRewardsDialogModel>();
    scene.Resolve<EventLeaderboardButtonModel>();
    scene.Resolve<EventLeaderboardsDialogModel>();
    scene.Resolve<DuelScorePanelModel>();
    scene.Resolve<HypeEmitterModel>();
    scene.Resolve<VideoOverlayModel>();
    scene.Resolve<ActionTimerModel>();
    scene.Resolve<PlayerTargetBadgesModel>();
    scene.Resolve<ComboBarModel>();
    scene.Resolve<RoundResultStatsModel>();
    scene.Resolve<HypeBonusIndicatorsModel>();
    scene.Resolve<TutorialScoreBarModel>();
}

} // namespace
} // namespace qd
