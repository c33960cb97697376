/*
 * Ties each event connection to its database path, its log texts and the `NodeRecords` function
 * that turns the node into a record. From then on `NodeConnection` does the work: it reads,
 * listens and sets `_state` with each new value. None of the four asks for console output, so
 * their values go to the logger at Debug.
 */
#include "backend/realtime/event_connections.h"

#include "backend/realtime/node_records.h"

namespace qd {

FirebaseEventListConnection::FirebaseEventListConnection(IRealtimeDatabase& database)
    : _node(database, {"eventList", "FirebaseEventListConnection", "=== Event list : "}, _state,
            NodeRecords::ReadEventList) {}

FirebaseEventGameStateConnection::FirebaseEventGameStateConnection(IRealtimeDatabase& database,
                                                                   const std::string& eventId)
    : _node(database, {"events/" + eventId + "/data", "FirebaseEventGameStateConnection", "=== Event game state: "},
            _state, NodeRecords::ReadEventGameState) {}

FirebaseEventPlayerBadgesConnection::FirebaseEventPlayerBadgesConnection(IRealtimeDatabase& database,
                                                                         const std::string& eventId)
    : _node(database, {"events/" + eventId + "/badges", "FirebaseEventPlayerBadgesConnection", "=== Badges state: "},
            _state, NodeRecords::ReadEventBadges) {}

FirebaseEventPlayerStateConnection::FirebaseEventPlayerStateConnection(IRealtimeDatabase& database,
                                                                       const std::string& eventId,
                                                                       const std::string& playerId)
    : _inputPath("events/" + eventId + "/inputs/" + playerId),
      _node(database,
            {"events/" + eventId + "/players/" + playerId, "FirebaseEventPlayerStateConnection",
             "=== Player event state: "},
            _state, NodeRecords::ReadEventPlayerState) {}

// The choice is written beside the player's state, not into it: for event `e1`, player `p7` and
// sector 4, the value 4 goes to `events/e1/inputs/p7/sectorId`, while `_node` follows
// `events/e1/players/p7`.
BackendTask<> FirebaseEventPlayerStateConnection::SetActionSector(int sectorId) {
    return _node.WriteCell(_inputPath, "/sectorId", sectorId);
}

} // namespace qd
