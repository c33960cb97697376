/*
 * Follows the parts of a live event: the list of events, the game state, the badges and one
 * player's state. Each class pairs a `Property` with a `NodeConnection` that fills it, so callers
 * start the connection and then observe the property. The property holds an empty pointer while
 * the database has no such node.
 */
#pragma once

#include "backend/realtime/node_connection.h"

namespace qd {

class FirebaseEventListConnection final : public IEventListConnection {
public:
    explicit FirebaseEventListConnection(IRealtimeDatabase& database);

    const Property<EventListModelPtr>& EventListState() const override { return _state; }
    // The task ends after the first read and the start of listening; the values themselves arrive
    // through `EventListState`. A failed read comes back as an error.
    BackendTask<> Start() override { return _node.Start(); }
    BackendTask<> Stop() override { return _node.Stop(); }

private:
    // Must stay above `_node`, which holds a reference to it. Members are destroyed in reverse
    // order, so the listener goes before the property it writes to.
    Property<EventListModelPtr> _state;
    NodeConnection _node;
};

class FirebaseEventGameStateConnection final : public IEventGameConnection {
public:
    FirebaseEventGameStateConnection(IRealtimeDatabase& database, const std::string& eventId);

    const Property<EventGameStateModelPtr>& GameState() const override { return _state; }
    BackendTask<> Start() override { return _node.Start(); }
    BackendTask<> Stop() override { return _node.Stop(); }

private:
    Property<EventGameStateModelPtr> _state;
    NodeConnection _node;
};

class FirebaseEventPlayerBadgesConnection final : public IEventPlayerBadgesConnection {
public:
    FirebaseEventPlayerBadgesConnection(IRealtimeDatabase& database, const std::string& eventId);

    const Property<EventPlayerBadgesModelPtr>& BadgesState() const override { return _state; }
    BackendTask<> Start() override { return _node.Start(); }
    BackendTask<> Stop() override { return _node.Stop(); }

private:
    Property<EventPlayerBadgesModelPtr> _state;
    NodeConnection _node;
};

/// Has no stop: it listens for as long as it lives.
class FirebaseEventPlayerStateConnection final : public IEventPlayerStateConnection {
public:
    FirebaseEventPlayerStateConnection(IRealtimeDatabase& database, const std::string& eventId,
                                       const std::string& playerId);

    const Property<EventPlayerStateModelPtr>& PlayerState() const override { return _state; }
    BackendTask<> Start() override { return _node.Start(); }
    BackendTask<> SetActionSector(int sectorId) override;

private:
    const std::string _inputPath;
    Property<EventPlayerStateModelPtr> _state;
    NodeConnection _node;
};

} // namespace qd
