/*
 * Tests the controllers that turn an event's session and server connections into what the match
 * screen shows, and the player's choice of cell into messages to the server. The tests build the
 * controllers they need, change the session's properties as the server's records would, and run
 * simulated time to just before or just after a delay. The order of those changes counts: a value
 * that a controller reads as the round state changes has to be set before RoundState. The
 * connection types near the top take the server's place, either noting what is sent or handing out
 * the states a test gives them.
 */
#include <gtest/gtest.h>

#include "domain/backend/connections.h"
#include "domain/grid/hexagon_grid_model.h"
#include "domain/match/event_rules.h"
#include "foundation/time/time_provider.h"
#include "match/event/event_action_segment_processor.h"
#include "match/event/event_loop_controller.h"
#include "match/event_hud/event_round_controllers.h"
#include "match/event_hud/event_shot_controllers.h"
#include "match/event_hud/event_widget_models.h"
#include "match/event_standings/event_standings_controllers.h"
#include "match/navigation/match_exit.h"
#include "match/session/match_kind.h"
#include "platform/runtime/random.h"
#include "support/device_time.h"
#include "support/simulation.h"

namespace qd {
namespace {

// Notes each cell sent, in order and with repeats, so that a cell sent twice can be told from one
// sent once.
struct RecordingConnection final : IEventPlayerStateConnection, Owner {
    Property<EventPlayerStateModelPtr> State;
    std::vector<int> Sent;

    const Property<EventPlayerStateModelPtr>& PlayerState() const override { return State; }
    BackendTask<> Start() override { co_return {}; }
    BackendTask<> SetActionSector(int sectorId) override {
        Sent.push_back(sectorId);
        co_return {};
    }
};

struct BadgesConnection final : IEventPlayerBadgesConnection, Owner {
    Property<EventPlayerBadgesModelPtr> State;

    const Property<EventPlayerBadgesModelPtr>& BadgesState() const override { return State; }
    BackendTask<> Start() override { co_return {}; }
    BackendTask<> Stop() override { co_return {}; }

    // Wraps the badges in a new state object at each call, so a second call sets a new pointer and
    // leaves the earlier state as it was.
    void Send(std::vector<EventPlayerBadge> badges) {
        State.Set(std::make_shared<EventPlayerBadgesModel>(EventPlayerBadgesModel{std::move(badges)}));
    }
};

// Hands out whatever record a test puts in State. Start and Stop do nothing, so a record can be
// there before any controller asks for it.
struct EventConnection final : IEventGameConnection, Owner {
    Property<EventGameStateModelPtr> State;

    const Property<EventGameStateModelPtr>& GameState() const override { return State; }
    BackendTask<> Start() override { co_return {}; }
    BackendTask<> Stop() override { co_return {}; }
};

// GoogleTest makes a new fixture for each test, so no session state is carried from one to the
// next. The simulation is declared first and is therefore destroyed last, after the models.
class EventControllers : public testing::Test {
protected:
    Simulation _simulation;
    EventSessionModel _session;
    EventRewardsDialogModel _rewards;
    EventLeaderboardsDialogModel _leaderboards;
    EventRewardsButtonModel _rewardsButton;
};

TEST_F(EventControllers, ACellIsSentOnceItStandsStillOrInTheLastSecond) {
    const auto connection = std::make_shared<RecordingConnection>();
    GameConnectionModel connections;
    connections.EventPlayerStateConnection.Set(connection);
    DeviceTime time;
    EventActionSegmentProcessor processor(connections, _session, time);
    EveryFrame(processor, [&] { processor.Tick(); });
    // Chooses a cell and then lets time pass, so each wait is counted from its own choice.
    const auto pick = [&](int cell, Seconds wait) {
        processor.SetActionSegment(_session.PlayerModel, cell);
        _simulation.Run(wait);
    };
    // Before the event has been joined only the quiet period sends, even in the last second.
    _session.StateEndsAt = Time::UtcNow() + 500ms;
    _session.RoundState.Set(RoundState::Preparation);
    pick(7, 0.1s);
    EXPECT_TRUE(connection->Sent.empty());
    // The cell has now stood still for 1.1 s, which is long enough for it to be sent.
    _simulation.Run(1s);
    EXPECT_EQ(connection->Sent, std::vector{7});
    connection->Sent.clear();
    // From here on the event counts as joined, which brings the rule of the last second into play.
    _session.IsInitialized.Set(true);

    _session.StateEndsAt = Time::UtcNow() + 10s;
    // The cells come 0.8 s apart and each new one starts the quiet period again, so nothing goes
    // out in these 2.4 s.
    for (const int cell : {1, 2, 3}) pick(cell, 0.8s);
    EXPECT_TRUE(connection->Sent.empty());
    _simulation.Run(0.4s);
    // Cell 3 has stood for 1.2 s and has been sent; choosing it again must not send it twice. The
    // clock then stands at 2.4 + 0.4 + 6.6 = 9.4 s of ten, inside the last second.
    pick(3, 6.6s);
    EXPECT_EQ(connection->Sent, std::vector{3});
    // With 0.6 s left there is no time for a quiet period, so the new cell goes out at once.
    pick(4, 0.1s);
    EXPECT_EQ(connection->Sent, (std::vector{3, 4}));

    // The quiet period of the last choice ends after the choice is over, which is a new start for the cells sent.
    _session.RoundState.Set(RoundState::Boosting);
    _simulation.Run(2s);
    EXPECT_EQ(connection->Sent, (std::vector{3, 4, 4}));
    _session.RoundState.Set(RoundState::Preparation);
    // Within one round this would be a repeat and stay unsent, but a new round forgets the cells
    // sent. StateEndsAt already lies in the past, so 0.1 s is enough.
    pick(4, 0.1s);
    EXPECT_EQ(connection->Sent, (std::vector{3, 4, 4, 4}));
}

TEST_F(EventControllers, BadgesShowEveryPlayersFirstAimOfTheRoundFromTheLatestConnectionOnly) {
    GameConnectionModel connections;
    PlayerTargetBadgesModel badges;
    EventPlayerBadgesController controller(connections, _session, badges);
    controller.Initialize();
    const auto earlier = std::make_shared<BadgesConnection>();
    const auto latest = std::make_shared<BadgesConnection>();
    // Reduces the badges to player and cell in the order shown, so the comparisons below cover the
    // order too.
    const auto shown = [&] {
        std::vector<std::pair<std::string, std::optional<int>>> all;
        for (const EventPlayerBadge& badge : badges.Badges.Items()) all.emplace_back(badge.PlayerId, badge.SectorId);
        return all;
    };
    using Shown = std::vector<std::pair<std::string, std::optional<int>>>;

    connections.EventBadgesConnection.Set(earlier);
    // Replacing the connection must end the listening to the first one. A stale badge that was
    // kept would turn up in the list checked after Preparation.
    connections.EventBadgesConnection.Set(latest);
    earlier->Send({{"stale", "Stale", 1}});
    EXPECT_TRUE(shown().empty());

    _session.RoundState.Set(RoundState::Preparation);
    // The rival aims at 4, then at 5 in the same message and at 9 in the next; the first aim
    // stands. A player who first appears in a later message is added behind those already shown.
    latest->Send({{"me", "Me", 3}, {"rival", "Rival", 4}, {"rival", "Rival", 5}});
    latest->Send({{"rival", "Rival", 9}, {"late", "Late", 2}});
    EXPECT_EQ(shown(), (Shown{{"me", 3}, {"rival", 4}, {"late", 2}})) << "the player's own badge too";
    EXPECT_TRUE(badges.Active.Value());

    _session.RoundState.Set(RoundState::Anticipation);
    EXPECT_TRUE(shown().empty());
    EXPECT_FALSE(badges.Active.Value());
}

TEST_F(EventControllers, TheComboBarAnnouncesTheRoundAfterTheOneOnRecordAtEachUpdate) {
    ComboBarModel bar;
    EventComboBarController controller(_session, bar);
    controller.Initialize();
    // Round 3 is on record while its shot is shown, so the bar has to announce the points of round
    // 4.
    _session.CurrentRound.Set(3);
    _session.PlayerModel.CurrentCombo.Set(2);
    _session.RoundState.Set(RoundState::Shooting);
    _simulation.Run(3.1s);
    EXPECT_EQ(bar.PointsPerGoal.Value(), EventRules::GetRoundPoints(4));

    // The event's record of the next round arrives while the shot is still shown.
    _session.CurrentRound.Set(4);
    _session.PlayerModel.CurrentCombo.Set(3);
    _simulation.Run(3s);
    // The announcement is the record plus one, worked out again: 4 is on record now, so it moves
    // on to 5 although the round state has not changed.
    EXPECT_EQ(bar.PointsPerGoal.Value(), EventRules::GetRoundPoints(5));
    EXPECT_EQ(bar.Combo.Value(), 3);
    _session.RoundState.Set(RoundState::Anticipation);
    // From Anticipation on, the round on record is the one being played, so the bar shows round 4
    // itself and no longer adds one.
    EXPECT_EQ(bar.PointsPerGoal.Value(), EventRules::GetRoundPoints(4));
}

TEST_F(EventControllers, TheChanceAndPowersShownDependOnTheHostsReach) {
    StrikerCardAttributes striker;
    striker.Power = 75;
    striker.Accuracy = 80;
    KeeperCardAttributes keeper;
    keeper.Power = 25;
    keeper.Reflexes = {0};
    _session.PlayerModel.Strikers.Set({striker});
    _session.HostPlayerModel.Keeper.Set(keeper);
    _session.IsInitialized.Set(true);
    HexagonGridModel grid;
    ZoneSelectorModel selector;
    EventHexagonGridController controller(grid, _session, selector);
    controller.Initialize();

    constexpr int hostCell = HexagonGridUtils::CentreCellId;
    struct Case {
        int Cell;
        int Chance;
        int PlayerPower;
        int HostPower;
    };
    // At cell 1 the host's 25 counts against the striker's 75, and accuracy 80 times 75 / (75 +
    // 25) gives 60. At cell 16 the host's power counts as 0, so the full 80 remains. On the host's
    // own cell the striker's power counts as 0, and so does the chance.
    for (const Case& test : {Case{1, 60, 75, 25}, {16, 80, 75, 0}, {hostCell, 0, 0, 25}}) {
        // The marker -1 makes sure that the 25 checked below is written at Anticipation and is not
        // left over from an earlier case.
        _session.HostPlayerModel.Power.Set(-1);
        _session.RoundState.Set(RoundState::Anticipation);
        EXPECT_EQ(_session.HostPlayerModel.Power.Value(), 25) << "the keeper card's, as the round starts";
        // The host's cell is cleared here and set again only after ShotStats has begun, as when
        // its record comes late. The chance needs both cells, so the controller has to wait for
        // the second one.
        _session.HostPlayerModel.SectorId.Set(std::nullopt);
        _session.PlayerModel.SectorId.Set(test.Cell);
        _session.RoundState.Set(RoundState::ShotStats);
        _session.HostPlayerModel.SectorId.Set(hostCell);
        EXPECT_EQ(grid.ShotAccuracy.Value(), test.Chance) << test.Cell;
        EXPECT_EQ(_session.PlayerModel.Power.Value(), test.PlayerPower) << test.Cell;
        EXPECT_EQ(_session.HostPlayerModel.Power.Value(), test.HostPower) << test.Cell;
    }

    // A round whose host cell never came: the next round's cell is not taken for its shot.
    _session.RoundState.Set(RoundState::Anticipation);
    _session.HostPlayerModel.SectorId.Set(std::nullopt);
    _session.RoundState.Set(RoundState::ShotStats);
    _session.RoundState.Set(RoundState::Anticipation);
    // Marks the chance, so that a calculation still waiting from the round before would show when
    // both cells arrive.
    grid.ShotAccuracy.Set(-1);
    _session.PlayerModel.SectorId.Set(16);
    _session.HostPlayerModel.SectorId.Set(hostCell);
    EXPECT_EQ(grid.ShotAccuracy.Value(), -1) << "the wait for the pair ends with its round";
    _session.RoundState.Set(RoundState::Preparation);

    // The locked cells come from two lists, the event's and the player's own. The grid joins them
    // at Anticipation and not as they change, so both stay hidden during Preparation.
    _session.LockedSegments.Set({2});
    _session.PlayerModel.LockedSegments.Set({5});
    EXPECT_TRUE(grid.LockedSegments.Value().empty());
    _session.RoundState.Set(RoundState::Anticipation);
    EXPECT_EQ(grid.LockedSegments.Value(), (std::vector{2, 5}));

    const GridPosition hostPosition = HexagonGridUtils::GetPositionFromId(3);
    _session.HostPlayerModel.SectorId.Set(3);
    EXPECT_FALSE(grid.KeeperPosition.Value()) << "not shown before a record has made the host the keeper";
    _session.HostPlayerModel.PlayerRole.Set(PlayerRole::Keeper);
    // Clearing the cell first makes the 3 that follows a new value and not a repeat, so it reaches
    // the grid under the role just set.
    _session.HostPlayerModel.SectorId.Set(std::nullopt);
    _session.HostPlayerModel.SectorId.Set(3);
    EXPECT_EQ(grid.KeeperPosition.Value(), hostPosition);
}

// Drops the choice, for a test that looks at what the zone selector shows and not at what it would
// send on.
struct NoProcessor final : IActionSegmentProcessor {
    void SetActionSegment(PlayerGameModel&, int) override {}
};

TEST_F(EventControllers, TheStrikersHypeAccuracyAndGoalReachTheWidgets) {
    StrikerCardAttributes striker;
    striker.Hype = 4;
    striker.Accuracy = 70;
    _session.PlayerModel.Strikers.Set({striker});
    _session.PlayerModel.PlayerRole.Set(PlayerRole::Striker);
    _session.HostPlayerModel.Keeper.Set(KeeperCardAttributes{});
    CardsPanelModel panel;
    EventCardsPanelController cards(panel, _session);
    ShotResultTextModel text;
    EventShotResultTextController result(_session, text);
    ZoneSelectorModel selector;
    NoProcessor processor;
    HexagonGridModel grid;
    EventZoneSelectorController zone(selector, processor, _session, grid);
    cards.Initialize();
    result.Initialize();
    zone.Initialize();
    EXPECT_FALSE(panel.IsInitialized.Value());
    // The panel's flag follows the session's, so the panel does not count as ready while the
    // session's data may still be incomplete.
    _session.IsInitialized.Set(true);
    EXPECT_TRUE(panel.IsInitialized.Value());
    _session.PlayerModel.Hype.Set(2);
    EXPECT_EQ(panel.PlayerStats.Hype.Value(), 2);

    const GridPosition cell = HexagonGridUtils::GetPositionFromId(HexagonGridUtils::CentreCellId);
    selector.PlayerPosition.Set(cell);
    // The figure shown must be the one the grid utility gives for this cell and the player's
    // striker card.
    EXPECT_EQ(selector.CurrentAccuracy.Value(), static_cast<float>(HexagonGridUtils::GetShotAccuracy(cell, striker)));

    // Plays one shot. The result is set before Shooting begins, time runs just past the delay of
    // the text, and Anticipation closes the round so that the next call enters Shooting anew.
    const auto shoot = [&](ShotResultType shot) {
        _session.PlayerModel.ShotResult.Set(shot);
        _session.RoundState.Set(RoundState::Shooting);
        _simulation.Run(MatchConstants::ShotResultDelay + 0.1s);
        _session.RoundState.Set(RoundState::Anticipation);
        return std::pair(text.CurrentHype, text.HypeGained);
    };
    // The pair is the player's present hype, 2, and the 4 that the striker's card adds.
    EXPECT_EQ(shoot(ShotResultType::Goal), std::pair(2, 4));
    // The order of the three shots matters: the miss comes after the goal, so the pair it leaves
    // is the goal's, and the save then has something to clear.
    EXPECT_EQ(shoot(ShotResultType::Miss), std::pair(2, 4)) << "a miss leaves them";
    EXPECT_EQ(shoot(ShotResultType::Save), std::pair(0, 0)) << "a save favours the host";
}

TEST_F(EventControllers, TheRoundGoesToTheStrikerOnAGoalAndToTheKeeperOnASaveOrAMiss) {
    _session.PlayerModel.Strikers.Set({StrikerCardAttributes{}});
    _session.PlayerModel.Keeper.Set(KeeperCardAttributes{});
    ShotResultTextModel text;
    EventShotResultTextController controller(_session, text);
    controller.Initialize();
    // Won is seen from the player's side, so one result gives opposite answers by role: a goal
    // wins the round for a striker and loses it for a keeper. A striker without any result has not
    // won either.
    struct Case {
        PlayerRole Role;
        ShotResultType Result;
        bool Won;
    };
    for (const auto [role, result, won] :
         {Case{PlayerRole::Striker, ShotResultType::Goal, true}, Case{PlayerRole::Striker, ShotResultType::Save, false},
          Case{PlayerRole::Striker, ShotResultType::Miss, false},
          Case{PlayerRole::Striker, ShotResultType::None, false}, Case{PlayerRole::Keeper, ShotResultType::Goal, false},
          Case{PlayerRole::Keeper, ShotResultType::Save, true}, Case{PlayerRole::Keeper, ShotResultType::Miss, true}}) {
        _session.PlayerModel.PlayerRole.Set(role);
        _session.PlayerModel.ShotResult.Set(result);
        _session.RoundState.Set(RoundState::Shooting);
        // The text appears ShotResultDelay after the shot begins; the extra tenth of a second
        // takes the check safely past that moment.
        _simulation.Run(MatchConstants::ShotResultDelay + 0.1s);
        EXPECT_TRUE(text.Visible.Value());
        EXPECT_EQ(text.ResultType.Value(), result);
        EXPECT_EQ(text.PlayerWonRound.Value(), won) << static_cast<int>(role) << " " << static_cast<int>(result);
        // Leaving Shooting lets the next case enter it as a change of state.
        _session.RoundState.Set(RoundState::Anticipation);
    }
}

TEST_F(EventControllers, TheTimerStaysAtItsEndUntilTheRoundMovesOn) {
    ActionTimerModel timer;
    DeviceTime time;
    EventTimerController controller(_session, timer, time, _leaderboards, _rewards);
    controller.Initialize();
    EveryFrame(controller, [&] { controller.Tick(); });
    // The ticking sound starts as the timer is shown, at an offset read from the time left and the state's length.
    std::vector<std::pair<float, float>> timingWhenShown;
    timer.Active.WhereTrue().Subscribe(controller,
                                       [&] { timingWhenShown.emplace_back(timer.CurrentTime, timer.TimerDuration); });
    // Half of a state of 15 seconds is left. Its end and length are set before RoundState, because
    // the controller reads them as the state changes.
    _session.StateEndsAt = Time::UtcNow() + 7500ms;
    // In milliseconds, while the timer counts in seconds: 15000 becomes a TimerDuration of 15.
    _session.StateDuration = 15000;
    _session.RoundState.Set(RoundState::Preparation);
    EXPECT_TRUE(timer.Active.Value());
    ASSERT_EQ(timingWhenShown.size(), 1u);
    EXPECT_NEAR(timingWhenShown[0].first, 7.5, 0.01) << "the time is that of the state now shown";
    EXPECT_FLOAT_EQ(timingWhenShown[0].second, 15);
    EXPECT_NEAR(timer.CurrentTime, 7.5, 0.01);
    EXPECT_FLOAT_EQ(timer.TimerDuration, 15);

    // Runs 1.5 s past the end of the state; the time shown must stop just below 0 instead of
    // counting on to -1.5.
    _simulation.Run(9s);
    EXPECT_TRUE(timer.Active.Value()) << "the backend has not moved on yet";
    EXPECT_LE(timer.CurrentTime, 0);
    EXPECT_GT(timer.CurrentTime, -0.1) << "never more than a frame below 0";

    _session.RoundState.Set(RoundState::Boosting);
    EXPECT_FALSE(timer.Active.Value());
    // A chosen cell marks the player as having aimed, so the wait for the next round is shown only
    // once ShootingPhaseDuration is over.
    _session.PlayerModel.SectorId.Set(4);
    _session.RoundState.Set(RoundState::Shooting);
    EXPECT_FALSE(timer.Active.Value()) << "one who aimed waits for the shot first";
    _simulation.Run(MatchConstants::ShootingPhaseDuration + 0.1s);
    EXPECT_TRUE(timer.Active.Value());
    EXPECT_EQ(timer.TimerLabel.Value(), "Wait for next round to start");
}

TEST_F(EventControllers, TheRewardPanelShowsThePlayersStandingWhileTheMatchIsInProgress) {
    EventRewardPanelModel panel;
    EventRewardPanelController controller(panel, _session);
    controller.Initialize();
    std::vector<bool> shown;
    for (const MatchState state : {MatchState::Start, MatchState::InProgress, MatchState::Finished}) {
        _session.MatchState.Set(state);
        shown.push_back(panel.Active.Value());
    }
    EXPECT_EQ(shown, (std::vector{false, true, false}));
    // The match is Finished and the panel hidden by now, yet points and place still reach it.
    _session.PlayerModel.Points.Set(120);
    _session.PlayerModel.CurrentPosition.Set(4);
    EXPECT_EQ(panel.Points.Value(), 120);
    EXPECT_EQ(panel.Poisition.Value(), 4);
}

TEST_F(EventControllers, TheRewardsButtonShowsTheTierOnlyAfterTheShot) {
    ZoneSelectorModel selector;
    EventRewardsButtonController button(_rewardsButton, _leaderboards, _session, selector, _rewards);
    EventRewardsDialogController dialog(_rewards, _session);
    button.Initialize();
    dialog.Initialize();
    // Each pair is a threshold in points and the coins it pays. They are listed out of order, so a
    // tier has to be found by its threshold and not by its place in the list.
    _session.EventRewards.Set({{250, 2}, {100, 1}, {500, 5}});
    const auto shown = [&] {
        return std::vector{_rewardsButton.Points.Value(), _rewardsButton.PointsMax.Value(),
                           _rewardsButton.RewardCoins.Value()};
    };

    _session.RoundState.Set(RoundState::Preparation);
    // The points arrive before the shot is shown, and the button has to hold them back or it would
    // give the outcome away.
    _session.PlayerModel.Points.Set(300);
    _session.RoundState.Set(RoundState::Shooting);
    // Just short of the delay the button still shows no points, the lowest threshold, 100, and no
    // coins.
    _simulation.Run(2.8s);
    EXPECT_EQ(shown(), (std::vector{0, 100, 0}));
    // At 3.2 s the points are out: 300 is past 250, which pays 2 coins, and the next threshold is
    // 500.
    _simulation.Run(0.4s);
    EXPECT_EQ(shown(), (std::vector{300, 500, 2}));

    _session.RoundState.Set(RoundState::Anticipation);
    // Outside the shot new points show at once. 600 is past the last threshold, so the maximum
    // stays at 500 with its 5 coins.
    _session.PlayerModel.Points.Set(600);
    EXPECT_EQ(shown(), (std::vector{600, 500, 5}));
}

TEST_F(EventControllers, DialogsOpenByThemselvesUnlessThePlayerOrTheNextRoundComesFirst) {
    EventLeaderboardButtonModel leaderboardButton;
    EventOpenDialogController controller(leaderboardButton, _leaderboards, _rewardsButton, _session, _rewards);
    controller.Initialize();
    int changes = 0;
    // Skips the value given on subscribing, so that only later openings and closings are counted.
    IsEitherOpen(_leaderboards, _rewards).Skip(1).Subscribe(controller, [&] { ++changes; });

    _session.RoundState.Set(RoundState::Shooting);
    // 13 s is too short for a dialog to open, and Anticipation then calls the opening off. Two
    // more seconds bring the total to 15, by which time it would have shown.
    _simulation.Run(13s);
    _session.RoundState.Set(RoundState::Anticipation);
    _simulation.Run(2s);
    _session.RoundState.Set(RoundState::Shooting);
    // Once the player has asked for the leaderboard, nothing may open by itself for the rest of
    // this round, even after the full 15 s.
    leaderboardButton.OpenLeaderboard.Execute();
    _simulation.Run(15s);
    EXPECT_EQ(changes, 0);

    // The state is Shooting already, so Notify announces it again without a change of value, and
    // the wait starts from the beginning.
    _session.RoundState.Notify();
    // The waits add up: by 15 s the rewards are open, by 19 s the leaderboards have taken their
    // place, and by 23 s both are closed.
    for (const auto& [wait, rewards, leaderboards] :
         {std::tuple{15s, true, false}, {4s, false, true}, {4s, false, false}}) {
        _simulation.Run(wait);
        EXPECT_EQ(_rewards.Active.Value(), rewards);
        EXPECT_EQ(_leaderboards.Active.Value(), leaderboards);
    }
}

TEST_F(EventControllers, ThePlayerJoinedAsARoundOpensPlaysItFromTheRecordThatStartedTheMatch) {
    const auto connection = std::make_shared<EventConnection>();
    GameConnectionModel connections;
    connections.EventConnection.Set(connection);
    CoreNavigationModel core;
    ToastMessageService toasts;
    MatchExit exit(core, toasts);
    Random random(1);
    EventLoopController controller(_session, connections, random, exit);
    controller.Initialize();

    EventGameStateModel record;
    record.Round = 1;
    record.PlayerCount = 12;
    record.State = RoundState::Preparation;
    // The record comes while the session is not yet initialised, so the controller may not act on
    // it but must not lose it either.
    connection->State.Set(std::make_shared<const EventGameStateModel>(record));
    EXPECT_EQ(_session.MatchState.Value(), MatchState::None) << "nothing before the match starts";
    // The server sends no other record until the choices are in: this one must let the player choose.
    _session.IsInitialized.Set(true);
    // Initialising starts the match, and the record already in the connection has to be applied
    // then, since no further change of State will bring it.
    EXPECT_EQ(_session.MatchState.Value(), MatchState::InProgress);
    EXPECT_EQ(_session.RoundState.Value(), RoundState::Preparation);
    EXPECT_EQ(_session.CurrentRound.Value(), 1);
    EXPECT_EQ(_session.PlayerCount.Value(), 12);
}

} // namespace
} // namespace qd
