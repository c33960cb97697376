#include "match/online_duel/online_duel_controllers.h"

#include "domain/backend/backend_clients.h"
#include "domain/leaderboard/leaderboards_model.h"
#include "domain/player/player_model.h"
#include "foundation/logging/logger.h"
#include "foundation/preferences/game_preferences_repository.h"
#include "foundation/time/time_provider.h"
#include "match/navigation/match_exit.h"
#include "match/session/duel_reporter.h"

namespace qd {

namespace {

const Logger Log = Logging::GetLog("OnlineDuelLoopController");

std::int64_t ToVideoIndex(std::int64_t scaled) {
    return scaled / DuelRules::VideoIndexScale;
}

void MirrorHypeCount(PlayerDuelModel& side, const GameStatePlayerModel& state) {
    for (int count = side.HypeCount.Value(); count < state.HypeCount; ++count) side.OnBonusClaimed.Execute();
    side.HypeCount.Set(state.HypeCount);
}

} // namespace

void OnlineActionSegmentProcessor::SetActionSegment(PlayerGameModel&, int segmentId) {
    if (const GameStateConnectionPtr& connection = _connections.GameConnection.Value())
        connection->SetActionSector(segmentId);
}

void GameStateFollower::Initialize() {
    _connections.GameConnection.Subscribe(*this, [this](const GameStateConnectionPtr& connection) {
        if (!connection) return;
        _stateListener.Release();
        connection->GameState().Subscribe(_stateListener, [this](const GameStateModelPtr& state) { Receive(state); });
    });
}

void GameStateFollower::Receive(const GameStateModelPtr& state) {
    if (state && state->State != RoundState::Failed) OnGameStateChanged(*state);
    else if (_session.IsInitialized.Value()) OnGameLost();
}

void OnlineDuelHypeController::OnGameStateChanged(const GameStateModel& state) {
    MirrorHypeCount(_session.PlayerModel, state.Player);
    MirrorHypeCount(_session.OpponentModel, state.Opponent);
    if (state.State != RoundState::Anticipation) return;
    _session.PlayerModel.Hype.Set(state.Player.Hype);
    _session.OpponentModel.Hype.Set(state.Opponent.Hype);
}

void OnlineDuelLoopController::Initialize() {
    _session.PlayAgain.Subscribe(*this, [this] { _session.MatchStart = Time::LocalNow(); });
    GameStateFollower::Initialize();
    // The state that seats both sides is where the match stands: a rejoined duel showed 0 0, no round and no power
    // until the server's next state, which may be ten seconds later.
    _session.IsInitialized.WhereTrue().First().Subscribe(*this, [this] {
        if (const GameStateConnectionPtr& connection = _connections.GameConnection.Value())
            Receive(connection->GameState().Value());
    });
    _connection.ConnectionState().Subscribe(*this, &OnlineDuelLoopController::OnConnectionChanged);
}

void OnlineDuelLoopController::OnConnectionChanged(ConnectionState state) {
    _wait.Release();
    _session.IsWaitingForBackend.Set(false);
    if (state == ConnectionState::Connected) return;
    // Once its state has run out, the duel shows the state as it stands, without the last shot's result.
    After(_wait, Seconds(std::max(0.0f, _session.StateTimer)), [this] { _session.IsWaitingForBackend.Set(true); });
    // Without a bound the duel waited for ever on a backend that did not come back. Its refund is told once it does.
    After(_wait, LongestWait, [this] {
        if (_session.IsInitialized.Value() && _session.MatchState.Value() != MatchState::Finished)
            _exit.AbandonLostMatch();
    });
}

void OnlineDuelLoopController::OnGameStateChanged(const GameStateModel& state) {
    if (!_session.IsInitialized.Value()) return;
    PlayerDuelModel& player = _session.PlayerModel;
    PlayerDuelModel& opponent = _session.OpponentModel;
    player.PlayerId.Set(state.Player.PlayerId);
    opponent.PlayerId.Set(state.Opponent.PlayerId);
    opponent.PlayerName.Set(state.Opponent.PlayerName);
    opponent.PlayerAvatar.Set(state.Opponent.AvatarUrl);
    MirrorRound(state);

    // A game resumed mid-round would otherwise show its cards without power until the next round.
    const bool isFirstState = _session.MatchState.Value() == MatchState::None;
    if (state.State == RoundState::Anticipation || isFirstState)
        for (PlayerDuelModel* side : {&player, &opponent})
            side->Power.Set(DuelRules::PowerWithHype(_session.CardOf(*side), side->HypeCount.Value()));
    _session.LockedSegments.Set(state.LockedSectorIds);
    opponent.SectorId.Set(state.Opponent.SectorId);
    player.SectorId.Set(state.Player.SectorId);
    opponent.SelectedZone.Set(state.Opponent.SectorId.transform(HexagonGridUtils::GetPositionFromId));
    player.SelectedZone.Set(state.Player.SectorId.transform(HexagonGridUtils::GetPositionFromId));
    // The score would give the shot away.
    if (state.State != RoundState::ShotStats) {
        MirrorScore(player, state.Player);
        MirrorScore(opponent, state.Opponent);
    }

    // The backend has no replay state: the device makes one of the shooting's last seconds.
    if (state.State != RoundState::Shooting) _replayTimer.Release();
    else if (_session.RoundState.Value() != RoundState::Shooting)
        After(_replayTimer, 6s, [this] { _session.RoundState.Set(RoundState::ShotReplay); });

    // Before the round state: the zone selector acts only in a match in progress, and a player who comes back during
    // the choice could not choose otherwise.
    if (state.State == RoundState::Starting) _session.MatchStart = Time::LocalNow();
    if (state.State != RoundState::Finished)
        _session.MatchState.Set(state.State == RoundState::Starting ? MatchState::Start : MatchState::InProgress);
    _session.RoundState.Set(state.State);
    if (state.State == RoundState::Finished && _session.MatchState.Value() != MatchState::Finished) OnGameFinished();
}

void OnlineDuelLoopController::OnGameLost() {
    if (_session.MatchState.Value() == MatchState::Finished) return;
    // Its energy was paid as it started. The player was left with it gone and not a word of why.
    const bool wasPaid = _session.MatchState.Value() != MatchState::None;
    if (wasPaid) _player.RequestPlayerRefresh.Execute();
    _exit.AbandonLostMatch(wasPaid);
}

void OnlineDuelLoopController::MirrorRound(const GameStateModel& state) {
    _session.RoundPart.Set(state.Part);
    if (state.WaitingVideoIndex) _session.WaitingVideoIndex = ToVideoIndex(*state.WaitingVideoIndex);
    if (state.NextWaitingVideoIndex) _session.NextWaitingVideoIndex = ToVideoIndex(*state.NextWaitingVideoIndex);
    _session.CurrentRound.Set(state.Round);
    _session.PlayerModel.PlayerRole.Set(state.Player.Role);
    _session.OpponentModel.PlayerRole.Set(state.Opponent.Role);
    _session.StateDuration = state.StateDuration.value_or(0) / 1000;
    _session.StateEndsAt = state.StateEndsAt;
}

void OnlineDuelLoopController::MirrorScore(PlayerDuelModel& side, const GameStatePlayerModel& state) {
    side.Score.Set(state.Score);
    side.ScoreHistory.Set(state.ScoreHistory);
}

Task<> OnlineDuelLoopController::OnGameFinished() {
    _session.MatchState.Set(MatchState::Finished);
    _session.MatchEnd = Time::LocalNow();
    // Stored before the report, so that no game is ever rewarded twice.
    const bool wasReported = _preferences.LastGameId.Value() == _connections.GameId.Value();
    _preferences.LastGameId.Set(_connections.GameId.Value());
    if (wasReported) {
        _session.GameFinishedReward.Set(GameFinishedReward());
        co_return;
    }
    const bool rewarded = co_await _reporter.ReportFinish(Log);
    const bool won = _session.PlayerModel.Score.Value() > _session.OpponentModel.Score.Value();
    if (rewarded && won && !_leaderboards.IsPlayerInGroupWeeklyLeaderboard.Value()) co_await JoinLeaderboard();
}

Task<> OnlineDuelLoopController::JoinLeaderboard() {
    const auto joined = co_await _playerBackend.JoinGroupLeaderboard();
    if (joined) _leaderboards.IsPlayerInGroupWeeklyLeaderboard.Set(true);
    else Log.Error("Failed to join leaderboard{}", joined.error());
}

void OnlineDuelShotController::OnGameStateChanged(const GameStateModel& state) {
    _session.ShotResultIndex.Set(static_cast<int>(ToVideoIndex(state.ShotIndex)));
    _session.ShotResult.Set(state.ShotResultType);
}

void OnlineDuelTimerController::OnGameStateChanged(const GameStateModel& state) {
    _timing =
        state.StateDuration.transform([&](float duration) { return StateTiming{duration / 1000, state.StateEndsAt}; });
}

void OnlineDuelTimerController::Tick() {
    if (!_timing) return;
    _session.StateDuration = _timing->Duration;
    _session.StateTimer = static_cast<float>(TotalSeconds(_timing->EndsAt - _time.UtcNow()));
}

} // namespace qd
