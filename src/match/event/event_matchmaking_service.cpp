/*
 * Connects the player to a live event and fills the session with what the match needs to open.
 * Join opens the event's connection, registers the player, then opens the player's own connection
 * and starts listening to the event. The first record initialises the session, and the listener
 * then waits for an anticipation phase, when it opens the match, requests the badges and stops.
 * Connections are published in the shared GameConnectionModel, where other controllers pick them
 * up, and Dispose withdraws them.
 */
#include "match/event/event_matchmaking_service.h"

#include "domain/backend/backend_clients.h"
#include "domain/match/match_start_model.h"
#include "domain/player/player_model.h"
#include "foundation/logging/logger.h"
#include "foundation/toasts/toast_message_service.h"
#include "match/event/event_session_model.h"
#include "match/event_pages/event_page_models.h"

namespace qd {

namespace {
const Logger Log = Logging::GetLog("EventMatchmakingService");
} // namespace

EventMatchmakingService::EventMatchmakingService(IEventBackendClient& backend, GameConnectionModel& connections,
                                                 PlayerModel& player, EventSessionModel& session,
                                                 MatchStartModel& start, ToastMessageService& toasts,
                                                 EventConnectingPageModel& page)
    : _backend(backend), _connections(connections), _player(player), _session(session),
      _args(start.ArgsAs<MultiplayerEventMatchStartArgs>()), _toasts(toasts), _page(page) {}

// The listener goes first, so that stopping the connections cannot call back into this object.
// Each is stopped while the model still holds its pointer.
void EventMatchmakingService::Dispose() {
    _stateListener.Release();
    if (const auto& event = _connections.EventConnection.Value()) event->Stop();
    if (const auto& badges = _connections.EventBadgesConnection.Value()) badges->Stop();
    // The model outlives the match, and the next event must not find these. The player's ends with its last pointer.
    _connections.EventConnection.Set(nullptr);
    _connections.EventPlayerStateConnection.Set(nullptr);
    _connections.EventBadgesConnection.Set(nullptr);
}

// Every step needs the one before it, and a failure ends the sequence. Records are listened to
// only after the join has succeeded, so a refused player never initialises the session.
Task<> EventMatchmakingService::Join() {
    const auto event = co_await _backend.CreateGameStateConnection(_args->EventId);
    if (!event) co_return Log.Error("Failed to connect to event " + event.error().Message);
    _connections.EventConnection.Set(*event);
    (*event)->Start();

    // A refusal is shown to the player and leaves the event through the page. The event connection
    // is already published by now and stays so until Dispose.
    if (const auto joined = co_await _backend.JoinEvent(_args->EventId, _args->StrikerCardAttributes); !joined) {
        Log.Error("Failed to join event {}", joined.error());
        _toasts.ShowNew(joined.error().Message);
        co_return _page.LeaveEvent.Execute();
    }

    _stateListener.Release();
    const auto player = co_await _backend.CreatePlayerStateConnection(_args->EventId, _player.PlayerId.Value());
    if (!player) co_return Log.Error("Failed to connect to game {}", player.error());
    // Published before it is started, so that those who follow the model can subscribe before the
    // first record.
    _connections.EventPlayerStateConnection.Set(*player);
    (*event)->GameState().Subscribe(_stateListener, [this](const auto& state) { OnEventState(state); });
    (*player)->Start();
}

// Handles records until the match opens. Someone who joins during the shooting gets an initialised
// session and the waiting notice, and enters only when a later record says Anticipation.
void EventMatchmakingService::OnEventState(const EventGameStateModelPtr& state) {
    if (state && !_session.IsInitialized.Value()) InitializeMatch(*state);
    _session.PlayerCount.Set(state ? state->PlayerCount : 0);
    // A missing record only resets the player count to 0. While the event is starting, the page is
    // left without the waiting notice.
    if (!state || state->State == RoundState::Starting) return;

    _page.WaitingForNextRound.Set(true);
    if (state->State != RoundState::Anticipation) return;
    _page.EventConnected.Execute();
    _session.RoundState.Notify();
    ConnectBadges();
    // Opening happens once; from here on EventLoopController alone mirrors the event's records.
    _stateListener.Release();
}

void EventMatchmakingService::InitializeMatch(const EventGameStateModel& state) {
    _session.StateEndsAt = state.StateEndsAt;
    _session.CurrentRound.Set(state.Round);
    _session.RoundState.Set(state.State);
    _session.PlayerCount.Set(state.PlayerCount);
    _session.LockedSegments.Set(state.LockedSectorIds);
    _session.PlayerModel.Strikers.Set(_args->StrikerCardAttributes);
    _session.PlayerModel.PlayerRole.Set(PlayerRole::Striker);
    _session.HostPlayerModel.PlayerRole.Set(PlayerRole::Keeper);
    _session.HostPlayerModel.Strikers.Set({});
    _session.HostPlayerModel.Keeper.Set(state.HostPlayer.KeeperCard);
    _session.HostPlayerModel.PlayerName.Set(state.HostPlayer.DisplayName);
    _session.HostPlayerModel.PlayerAvatar.Set(state.HostPlayer.AvatarUrl);
    // Set after all the session's other values, because it releases the observers that wait for a
    // complete session, and `Striker()` and `Keeper()` rely on the cards stored above.
    _session.IsInitialized.Set(true);
    if (state.State == RoundState::WaitingForStart) _page.MatchStartTime.Set(state.StateEndsAt);
}

// Badges are optional: if the connection fails, the error is logged and the match goes on without
// them.
Task<> EventMatchmakingService::ConnectBadges() {
    const auto badges = co_await _backend.CreateBadgesConnection(_args->EventId);
    if (!badges) co_return Log.Error("Failed to create badges connection");
    _connections.EventBadgesConnection.Set(*badges);
    (*badges)->Start();
}

} // namespace qd
