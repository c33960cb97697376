/*
 * Copies the backend's two records, the event's and the player's, into the session that the
 * widgets observe. Initialize follows whichever connections are current and passes their records
 * to OnEventState and OnPlayerState. Event records are held back until the session is initialised,
 * whereas the player's are applied as they come. The last player record is also kept, because the
 * score history is built from it when an event record reports the shooting.
 */
#include "match/event/event_loop_controller.h"

#include "match/event/event_session_model.h"
#include "match/navigation/match_exit.h"
#include "platform/runtime/random.h"

namespace qd {

namespace {

constexpr int VideoIndexCount = 50;

MatchState MatchStateOf(RoundState state) {
    if (state == RoundState::WaitingForStart || state == RoundState::Starting) return MatchState::Start;
    return state == RoundState::Finished ? MatchState::Finished : MatchState::InProgress;
}

} // namespace

void EventLoopController::Initialize() {
    _connections.EventConnection.WhereTrue().Subscribe(*this, [this](const EventGameConnectionPtr& connection) {
        // A new connection replaces the old one's subscription; without this, records of both
        // would be written to the session.
        _eventListener.Release();
        // The record that initialises the session is mirrored too, so that a player who joins as a round opens can
        // play that round.
        CombineLatest(connection->GameState(), _session.IsInitialized)
            .Subscribe(_eventListener, [this](const EventGameStateModelPtr& state, bool initialized) {
                if (initialized) OnEventState(state);
            });
    });
    _connections.EventPlayerStateConnection.WhereTrue().Subscribe(*this, [this](const auto& connection) {
        _playerListener.Release();
        connection->PlayerState().WhereTrue().Subscribe(_playerListener,
                                                        [this](const auto& state) { OnPlayerState(state); });
    });
    _session.RoundState.WhereEquals(RoundState::Anticipation).Subscribe(*this, &EventLoopController::OnAnticipation);
}

void EventLoopController::OnPlayerState(const EventPlayerStateModelPtr& state) {
    _playerState = state;
    PlayerEventModel& player = _session.PlayerModel;
    player.Hype.Set(state->Hype);
    player.HypeCount.Set(state->HypeCount);
    player.ShotResult.Set(state->ShotResultType);
    player.SectorId.Set(state->SectorId);
    player.CurrentPosition.Set(state->LeaderboardPosition);
    player.Points.Set(state->Points);
    player.CurrentCombo.Set(state->Combo);
    player.LockedSegments.Set(state->LockedSectorIds);
}

void EventLoopController::OnEventState(const EventGameStateModelPtr& state) {
    // A missing record means that the event is gone. That is normal after the finish, but before
    // it the match counts as lost and is abandoned.
    if (!state) {
        if (_session.MatchState.Value() != MatchState::Finished) _exit.AbandonLostMatch();
        return;
    }
    // The duration and the end time are plain fields that notify nobody. They must be written
    // before `RoundState`, whose subscribers read them to set their timers. The round number goes
    // first for the same reason.
    _session.StateDuration = state->StateDuration.value_or(0);
    _session.StateEndsAt = state->StateEndsAt;
    _session.CurrentRound.Set(state->Round);
    _session.RoundState.Set(state->State);
    _session.PlayerCount.Set(state->PlayerCount);
    _session.LockedSegments.Set(state->LockedSectorIds);
    _session.EventLeaderboard.Set(state->EventLeaderboard);
    _session.EventRewards.Set(state->EventTierRewards);
    _session.HostPlayerModel.PlayerName.Set(state->HostPlayer.DisplayName);
    _session.HostPlayerModel.Keeper.Set(state->HostPlayer.KeeperCard);
    _session.HostPlayerModel.PlayerRole.Set(PlayerRole::Keeper);
    _session.HostPlayerModel.SectorId.Set(state->HostPlayer.SectorId);
    MirrorRoundResults(*state);
    _session.MatchState.Set(MatchStateOf(state->State));
}

void EventLoopController::MirrorRoundResults(const EventGameStateModel& state) {
    // Statistics are only appended, so `Added` fires once for each new round. With two items held
    // and three in the record, only index 2 is added; a repeated record adds nothing.
    for (std::size_t index = _session.RoundStatistics.Items().size(); index < state.RoundStats.size(); ++index)
        _session.RoundStatistics.Add(state.RoundStats[index]);

    // The player's record comes over its own connection and may not have arrived yet; then the
    // history stays as it was.
    if (state.State != RoundState::Shooting || !_playerState) return;
    _session.PlayerModel.Points.Set(_playerState->Points);
    std::vector<ShotResultType> history;
    // Rebuilt from the first round each time, so a late joiner gets a full list: in round 3 it
    // holds the results of rounds 1, 2 and 3.
    for (int round = 1; round <= state.Round; ++round) history.push_back(_playerState->ResultOfRound(round));
    _session.PlayerModel.ScoreHistory.Set(std::move(history));
}

// Picks new video indices for the round and clears the last shot's result, so that it is not taken
// for this round's.
void EventLoopController::OnAnticipation() {
    _session.WaitingVideoIndex = _random.Range(0, VideoIndexCount);
    _session.ShotResultIndex = _random.Range(0, VideoIndexCount);
    _session.PlayerModel.ShotResult.Set(std::nullopt);
}

} // namespace qd
