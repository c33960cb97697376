/*
 * Gets the player into a game, by returning to the one already held or by asking for another. A
 * request brings no game itself: the id comes later with the player state, which leads to
 * ConnectToGame, whose first game state goes to OnGameChanged. That seats both sides, then sets
 * IsInitialized, which the duel's loop waits for.
 */
#include "match/online_duel/online_duel_matchmaking_service.h"

#include "domain/backend/backend_clients.h"
#include "domain/match/match_start_model.h"
#include "domain/player/player_model.h"
#include "foundation/logging/logger.h"
#include "match/ghosts/ghost_players.h"
#include "match/navigation/match_exit.h"
#include "match/pages/page_models.h"
#include "match/session/duel_reporter.h"
#include "match/session/duel_session_model.h"

namespace qd {

namespace {

const Logger Log = Logging::GetLog("OnlineDuelMatchmakingService");

void Seat(PlayerDuelModel& side, const GameStatePlayerModel& state) {
    side.Keeper.Set(state.KeeperCard);
    side.Strikers.Set(state.StrikerCards);
}

} // namespace

void OnlineDuelMatchmakingService::Initialize() {
    _connections.PlayerConnection.Subscribe(*this, [this](const PlayerStateConnectionPtr& connection) {
        _playerStateListener.Release();
        if (connection)
            connection->PlayerState().Subscribe(_playerStateListener,
                                                [this](const auto& state) { OnPlayerStateChanged(state); });
    });
}

void OnlineDuelMatchmakingService::StartMatchmaking() {
    _resumedGameId = _connections.CurrentDuelId();
    if (!_resumedGameId.empty()) ConnectToGame(_resumedGameId);
    else RequestNewGame();
}

void OnlineDuelMatchmakingService::StopMatchmaking() {
    // Cancelling calls this, and so does the closing of the page. Once a game is connected the
    // flag is already false, and no cancel is sent.
    if (!_page.InMatchmaking.Value()) return;
    _page.InMatchmaking.Set(false);
    CancelMatchmaking();
}

Task<> OnlineDuelMatchmakingService::CancelMatchmaking() {
    co_await _backend.CancelMatchmaking();
}

void OnlineDuelMatchmakingService::OnPlayerStateChanged(const std::optional<PlayerStateModel>& state) {
    // A restart of the backend lost the game being resumed, and gave back its energy. Its node tells nothing, being
    // empty, and the player was left waiting on it with the energy shown 12 below the backend's.
    if (!_resumedGameId.empty() && (!state || state->GameId != _resumedGameId)) {
        // Cleared first, or the next player state would count the same loss again.
        _resumedGameId.clear();
        _gameChangedListener.Release();
        _player.RequestPlayerRefresh.Execute();
        _exit.AbandonLostMatch(true);
        return;
    }
    // The same id may come more than once: IsConnecting bars a second connection while one is
    // being made, and InMatchmaking is false after it.
    if (state && !state->GameId.empty() && !_page.IsConnecting.Value() && _page.InMatchmaking.Value())
        ConnectToGame(state->GameId);
}

Task<> OnlineDuelMatchmakingService::RequestNewGame() {
    while (!_session.IsInitialized.Value()) {
        const auto duel = _matchStart.ArgsAs<OnlineDuel>();
        const KeeperCardAttributes& keeper = duel->KeeperCardAttributes;
        const int overall = DuelRules::TeamOverall(keeper, duel->StrikerCardAttributes);
        _page.PlayerTeamOverall.Set(overall);
        // Set before the request: a player state that brings the id ahead of the reply would
        // otherwise be ignored.
        _page.InMatchmaking.Set(true);
        // Without any ghost the request offers no bot team.
        const PlayerGhostData* ghost =
            _ghosts.GetRandomOpponent(overall, keeper.Id, duel->MinBotPower, duel->MaxBotPower);
        const PlayerGhostData bot = ghost ? *ghost : PlayerGhostData{};
        const auto request =
            co_await _backend.StartMatchmaking(keeper, duel->StrikerCardAttributes, duel->BotDifficulty,
                                               duel->MaximumMatchmakingTime, bot.Keeper, bot.Strikers);
        // Accepted, but the game is still to come. A failed request is made again after 2 seconds,
        // with a ghost drawn anew.
        if (request) co_return;
        Log.Error(request.error().Message);
        co_await Delay(2s);
    }
}

// The id is taken by value, as _resumedGameId can be passed in and then cleared while this waits
// for the connection.
Task<> OnlineDuelMatchmakingService::ConnectToGame(std::string gameId) {
    _page.IsConnecting.Set(true);
    const auto connection = co_await _backend.CreateGameStateConnection(gameId);
    if (!connection) {
        Log.Error(connection.error().ToString());
        co_return;
    }
    // Set before Start, so that the followers of GameConnection are subscribed when it starts.
    _connections.GameConnection.Set(*connection);
    (*connection)
        ->GameState()
        .WhereTrue()
        .First()
        .Subscribe(_gameChangedListener, [this](const GameStateModelPtr& state) { OnGameChanged(*state); });
    (*connection)->Start();
    _connections.GameId.Set(gameId);
    _page.IsConnecting.Set(false);
    _page.InMatchmaking.Set(false);
}

void OnlineDuelMatchmakingService::OnGameChanged(const GameStateModel& state) {
    _resumedGameId.clear();
    // A resumed game may have ended meanwhile; nothing of it is seated, and a new one is
    // requested.
    if (state.State == RoundState::Finished) {
        RequestNewGame();
        return;
    }
    _page.OpponentData.Set(PlayerMatchmakingData{state.Opponent.PlayerName, state.Opponent.AvatarUrl});
    Seat(_session.PlayerModel, state.Player);
    _session.PlayerModel.PlayerRole.Set(state.Player.Role);
    PlayerDuelModel& opponent = _session.OpponentModel;
    Seat(opponent, state.Opponent);
    opponent.PlayerId.Set(state.Opponent.PlayerId);
    opponent.PlayerName.Set(state.Opponent.PlayerName);
    opponent.PlayerRole.Set(state.Opponent.Role);
    _page.OpponentTeamOverall.Set(opponent.GetTeamPower());
    // A game joined later, say in Shooting, has its start behind it and is neither paid for nor
    // reported here.
    if (state.State == RoundState::Starting) {
        _reporter.PayStartFee();
        _reporter.ReportStart();
    }
    // After the seating, as OnlineDuelLoopController then works out the power from the cards.
    _session.IsInitialized.Set(true);
    _page.OnGameConnected.Execute();
}

} // namespace qd
