#pragma once

#include "platform/runtime/owner.h"

namespace qd {

class IPersistentBackendConnection;
class ToastMessageService;
struct GameConnectionModel;
struct PlayerModel;

/// An online duel that the player left before its end is cut short when the backend restarts meanwhile, which gives
/// back its energy. Each time the backend can be reached again, the duel's node is read once more: gone, the refund
/// is loaded and told as it is inside a duel.
class LeftDuelController : public Owner {
public:
    LeftDuelController(GameConnectionModel& connections, const IPersistentBackendConnection& connection,
                       PlayerModel& player, ToastMessageService& toasts)
        : _connections(connections), _connection(connection), _player(player), _toasts(toasts) {}

    void Initialize();

private:
    void ReadLeftDuel();

    GameConnectionModel& _connections;
    const IPersistentBackendConnection& _connection;
    PlayerModel& _player;
    ToastMessageService& _toasts;
    Owner _reading;
};

} // namespace qd
