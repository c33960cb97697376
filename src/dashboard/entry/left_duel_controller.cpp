#include "dashboard/entry/left_duel_controller.h"

#include "domain/backend/connections.h"
#include "domain/player/player_model.h"
#include "foundation/text/localization.h"
#include "foundation/toasts/toast_message_service.h"

namespace qd {

void LeftDuelController::Initialize() {
    _connection.ConnectionState()
        .Skip(1)
        .WhereEquals(ConnectionState::Connected)
        .Subscribe(*this, &LeftDuelController::ReadLeftDuel);
}

void LeftDuelController::ReadLeftDuel() {
    // The player's node, not yet read again, tells whether the duel was still under way when the backend was lost.
    const GameStateConnectionPtr duel = _connections.GameConnection.Value();
    const std::string& gameId = _connections.GameId.Value();
    if (!duel || gameId.empty() || _connections.CurrentDuelId() != gameId) return;
    // Whatever became of it, the energy shown is the backend's: a duel lost while it was only being rejoined has no
    // state to lose, and its refund went unseen.
    _player.RequestPlayerRefresh.Execute();
    _reading.Release();
    duel->GameState().Skip(1).First().Subscribe(_reading, [this, duel](const GameStateModelPtr& state) {
        duel->Stop();
        if (!state || state->State == RoundState::Failed)
            _toasts.ShowNew(Localization::GetTranslation("match/game_lost_refunded"));
    });
    duel->Start();
}

} // namespace qd
