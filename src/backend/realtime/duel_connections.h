/*
 * Gives the player's state and the duel's state as observable properties, each filled by a
 * `NodeConnection` that follows one database node.
 */
#pragma once

#include "backend/realtime/node_connection.h"

namespace qd {

class FirebaseTessalinPlayerStateConnection final : public ITessalinPlayerStateConnection {
public:
    FirebaseTessalinPlayerStateConnection(IRealtimeDatabase& database, const std::string& playerId);

    const Property<std::optional<PlayerStateModel>>& PlayerState() const override { return _state; }
    // Listens at once, without the first read of `NodeConnection::Start`, so it reports no error
    // and needs no retry.
    void Start() override { _node.Listen(); }
    void Stop() override { _node.Stop(); }

private:
    Property<std::optional<PlayerStateModel>> _state;
    NodeConnection _node;
};

class FirebaseGameStateConnection final : public IGameStateConnection {
public:
    FirebaseGameStateConnection(IRealtimeDatabase& database, const std::string& playerId, const std::string& gameId);

    const Property<GameStateModelPtr>& GameState() const override { return _state; }
    BackendTask<> Start() override { return _node.Start(); }
    BackendTask<> Stop() override { return _node.Stop(); }
    BackendTask<> SetActionSector(int sectorId) override;

private:
    const std::string _playerPath;
    // Declared before `_node`, which keeps a reference to it: the property must be built first and
    // destroyed last.
    Property<GameStateModelPtr> _state;
    NodeConnection _node;
};

} // namespace qd
