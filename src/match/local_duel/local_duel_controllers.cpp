/*
 * Plays a whole duel on the device as one coroutine, and decides its shots and the bot's cells
 * along the way. The loop sets the part and the roles, then awaits the round adapter, whose round
 * states reach the other two controllers through the session. The bot picks its cell in
 * Preparation, predictions run from Boosting on, and the last of them is applied at Shooting.
 * After each part the loop asks the session whether the match is over. The three controllers never
 * call each other and meet in the session alone.
 */
#include "match/local_duel/local_duel_controllers.h"

#include <array>

#include "foundation/logging/logger.h"
#include "match/session/duel_reporter.h"
#include "platform/engine/screen_sleep.h"
#include "platform/runtime/console.h"
#include "platform/runtime/random.h"

namespace qd {

namespace {
const Logger Log = Logging::GetLog("LocalDuelGameLoopController");
constexpr float CountdownSeconds = 3;
constexpr Seconds LongestUnrewardedMatch = 10s;

// The bot's own rule holds here over the grid's `GetRandomPosition`, whose ten lower cells take in cell 13.
constexpr std::array BotCells{7, 8, 9, 10, 11, 12, 14, 15, 16};
} // namespace

void LocalDuelGameLoopController::Initialize() {
    _session.PlayAgain.Subscribe(*this, &LocalDuelGameLoopController::InitializeMatch);
    _screenSleep.KeepAwake(true);
    // Else a search called off would leave the screen never sleeping, long after the match was left.
    OnRelease([this] { _screenSleep.KeepAwake(false); });
}

void LocalDuelGameLoopController::InitializeMatch() {
    _session.MatchState.Set(MatchState::Initilized);
    _session.CurrentRound.Set(1);
    _session.RoundPart.Set(1);
    for (PlayerDuelModel* side : {&_session.PlayerModel, &_session.OpponentModel}) {
        side->Score.Set(0);
        side->Hype.Set(0);
    }
    // Each part takes the index drawn ahead of it and draws another, so the first part needs one
    // ready before it starts.
    _session.NextWaitingVideoIndex = _random.Range(0, DuelSessionModel::WaitingVideoCount);
    SwitchRoles(true);
    // Runs up to its countdown before the match counts as initialised.
    StartGame();
    _session.IsInitialized.Set(true);
}

Task<> LocalDuelGameLoopController::StartGame() {
    _session.RoundPart.Set(1);
    SwitchRoles(true);
    _session.MatchStart = Time::LocalNow();
    _session.MatchState.Set(MatchState::Start);
    _reporter.ReportStart();
    _reporter.PayStartFee();
    _session.StateTimer = CountdownSeconds;
    // The round adapter's `Tick` lowers this timer, so the countdown ends only while the adapter
    // is being ticked.
    co_await WaitUntil(*this, [this] { return _session.StateTimer <= 0; });

    _session.MatchState.Set(MatchState::InProgress);
    while (!_session.IsMatchFinished()) {
        co_await PlayPart(1);
        if (!_session.IsMatchFinished()) co_await PlayPart(2);
        // The round number rises only while the match goes on: one decided in round 3 still reads
        // 3 afterwards, whichever part decided it.
        if (!_session.IsMatchFinished()) {
            _session.RoundPart.Set(1);
            _session.CurrentRound.Set(_session.CurrentRound.Value() + 1);
        }
    }
    OnMatchFinished();
    co_await NextFrame();
}

Task<> LocalDuelGameLoopController::PlayPart(int part) {
    _session.RoundPart.Set(part);
    // The player strikes in part 1 and the bot in part 2. This has to come before `RoundRoutine`,
    // which fills in again the powers that are zeroed here.
    SwitchRoles(part == 1);
    return _rounds.RoundRoutine();
}

void LocalDuelGameLoopController::SwitchRoles(bool playerStrikes) {
    _session.AssignRoles(playerStrikes ? PlayerRole::Striker : PlayerRole::Keeper);
    _session.PlayerModel.Power.Set(0);
    _session.OpponentModel.Power.Set(0);
    _session.ShotResult.Set(ShotResultType::None);
}

Task<> LocalDuelGameLoopController::OnMatchFinished() {
    _session.MatchState.Set(MatchState::Finished);
    _session.MatchEnd = Time::LocalNow();
    // The end time is written first because this test reads it. A match of exactly 10 s still ends
    // here without a finish report; one of 11 s gets it.
    if (_session.MatchEnd - _session.MatchStart <= LongestUnrewardedMatch) co_return;
    co_await _reporter.ReportFinish(Log);
}

void LocalDuelShotController::Initialize() {
    _session.RoundState.Subscribe(*this, &LocalDuelShotController::OnRoundStateChanged);
    _session.PlayerModel.Power.Subscribe(*this, &LocalDuelShotController::PredictShot);
    _session.OpponentModel.Power.Subscribe(*this, &LocalDuelShotController::PredictShot);
    // A player who chose no cell is given one only after the first prediction was due.
    _session.PlayerModel.SelectedZone.Subscribe(*this, &LocalDuelShotController::PredictShot);
}

void LocalDuelShotController::OnRoundStateChanged(RoundState state) {
    // Boosting opens the decision, ShotStats leaves it open, and Shooting closes it before the
    // shot is applied, so a power or cell that changes later cannot replace the prediction that
    // was used.
    if (state == RoundState::Boosting) {
        _shotDecisionOpen = true;
        PredictShot();
    } else if (state == RoundState::Shooting) {
        _shotDecisionOpen = false;
        ApplyShot(_session.PredictedShot.Value());
    }
}

void LocalDuelShotController::ApplyShot(ShotResultType result) {
    // The index and the result are set before the shot is added to the side, so whatever reacts to
    // the added shot can already read both.
    _session.ShotResultIndex.Set(_random.Range(0, 1000));
    _session.ShotResult.Set(result);
    _session.StrikingSide().AddShot(result == ShotResultType::Goal);
}

void LocalDuelShotController::PredictShot() {
    const PlayerDuelModel& striker = _session.StrikingSide();
    // Powers are zeroed and refilled between parts, while the decision is closed, and those
    // changes stop here. The cell is dereferenced below, so an empty one must return first.
    if (!_shotDecisionOpen || !striker.SelectedZone.Value()) return;
    const int accuracy = HexagonGridUtils::GetShotAccuracy(*striker.SelectedZone.Value(),
                                                           striker.GetStriker(_session.CurrentRound.Value()));
    const DuelRules::ShotPowers powers = _session.Powers();
    std::optional<float> draw;
    const ShotResultType result = DuelRules::DecideShot(powers, accuracy, _config.AccuracyEnabled, _random, &draw);
    _session.PredictedShot.ForceSet(result);
    // `draw` is filled only when a roll was made; without one there is nothing to log.
    if (draw)
        Console::Write(LogType::Log, fmt::format("SHOT CALCULATED: Roll {} STRIKER POWER: {} KEEPER POWER {} RESULT {}",
                                                 *draw, powers.Striker, powers.Keeper, result));
}

void BotActionHexagonController::Initialize() {
    // Choosing in Preparation gives a striking bot its cell before Boosting asks for the first
    // prediction. Clearing waits for the next part's Anticipation, so the cell lasts through the
    // shot and its replay.
    _session.RoundState.Subscribe(*this, [this](RoundState state) {
        auto& zone = _session.OpponentModel.SelectedZone;
        if (state == RoundState::Preparation) zone.Set(HexagonGridUtils::GetPositionFromId(_random.Pick(BotCells)));
        else if (state == RoundState::Anticipation) zone.Set(std::nullopt);
    });
}

} // namespace qd
