/*
 * Binds the player's node and the duel's node to their records, and writes the player's chosen
 * sector.
 */
#include "backend/realtime/duel_connections.h"

#include "backend/realtime/node_records.h"

namespace qd {

FirebaseTessalinPlayerStateConnection::FirebaseTessalinPlayerStateConnection(IRealtimeDatabase& database,
                                                                             const std::string& playerId)
    : _node(database, {.Path = "players/" + playerId}, _state, NodeRecords::ReadPlayerState) {}

// `playerId` is captured by value because the reader runs for each later value, long after the
// constructor's arguments are gone.
FirebaseGameStateConnection::FirebaseGameStateConnection(IRealtimeDatabase& database, const std::string& playerId,
                                                         const std::string& gameId)
    : _playerPath("players/" + playerId),
      _node(database, {"games/" + gameId, "FirebaseGameStateConnection", "=== Game state: ", true, true}, _state,
            [playerId](const Json& node) { return NodeRecords::ReadGameState(node, playerId); }) {}

// Goes to the player's node, not the game's: sector 3 of player `p7` lands in
// `players/p7/input/sectorId`.
BackendTask<> FirebaseGameStateConnection::SetActionSector(int sectorId) {
    return _node.WriteCell(_playerPath, "/input/sectorId", sectorId);
}

} // namespace qd
