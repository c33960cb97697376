#pragma once

#include <expected>

#include "domain/match/event_state_models.h"
#include "domain/match/game_state_model.h"
#include "foundation/errors/backend_error.h"
#include "platform/runtime/property.h"

/// Live views of the realtime database. A connection is created stopped, and its property is empty until the
/// node's first value arrives. Starting twice does not deliver twice; a failed start leaves it stopped, unless it
/// failed for want of a connection, when it starts again once the connection is back.
namespace qd {

template <class T = void>
using BackendResult = std::expected<T, BackendError>;
template <class T = void>
using BackendTask = Task<BackendResult<T>>;

class IGameStateConnection {
public:
    virtual ~IGameStateConnection() = default;
    virtual const Property<GameStateModelPtr>& GameState() const = 0;
    virtual BackendTask<> Start() = 0;
    virtual BackendTask<> Stop() = 0;
    /// Records the player's cell for the current round part.
    virtual BackendTask<> SetActionSector(int sectorId) = 0;
};

class ITessalinPlayerStateConnection {
public:
    virtual ~ITessalinPlayerStateConnection() = default;
    virtual const Property<std::optional<PlayerStateModel>>& PlayerState() const = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

class IEventGameConnection {
public:
    virtual ~IEventGameConnection() = default;
    virtual const Property<EventGameStateModelPtr>& GameState() const = 0;
    virtual BackendTask<> Start() = 0;
    virtual BackendTask<> Stop() = 0;
};

class IEventListConnection {
public:
    virtual ~IEventListConnection() = default;
    virtual const Property<EventListModelPtr>& EventListState() const = 0;
    virtual BackendTask<> Start() = 0;
    virtual BackendTask<> Stop() = 0;
};

class IEventPlayerBadgesConnection {
public:
    virtual ~IEventPlayerBadgesConnection() = default;
    virtual const Property<EventPlayerBadgesModelPtr>& BadgesState() const = 0;
    virtual BackendTask<> Start() = 0;
    virtual BackendTask<> Stop() = 0;
};

class IEventPlayerStateConnection {
public:
    virtual ~IEventPlayerStateConnection() = default;
    virtual const Property<EventPlayerStateModelPtr>& PlayerState() const = 0;
    virtual BackendTask<> Start() = 0;
    virtual BackendTask<> SetActionSector(int sectorId) = 0;
};

enum class ConnectionState { Disconnected, Connecting, Connected, Disconnecting };

/// The link to the realtime database itself.
class IPersistentBackendConnection {
public:
    virtual ~IPersistentBackendConnection() = default;
    virtual const Property<qd::ConnectionState>& ConnectionState() const = 0;
    virtual BackendTask<> Connect() = 0;
    virtual BackendTask<> Disconnect() = 0;

    /// Runs the action once, the next time that the connection comes back from a loss, which may be still to come;
    /// it replaces what the owner was waiting for. So what failed while the backend was out of reach is asked again.
    void WhenRestored(Owner& owner, std::function<void()> action) const {
        owner.Release();
        ConnectionState()
            .Skip(1)
            .WhereEquals(qd::ConnectionState::Connected)
            .First()
            .Subscribe(owner, std::move(action));
    }
};

using GameStateConnectionPtr = std::shared_ptr<IGameStateConnection>;
using PlayerStateConnectionPtr = std::shared_ptr<ITessalinPlayerStateConnection>;
using EventGameConnectionPtr = std::shared_ptr<IEventGameConnection>;
using EventListConnectionPtr = std::shared_ptr<IEventListConnection>;
using EventPlayerBadgesConnectionPtr = std::shared_ptr<IEventPlayerBadgesConnection>;
using EventPlayerStateConnectionPtr = std::shared_ptr<IEventPlayerStateConnection>;

/// The connections that were opened last; a stopped one stays until it is replaced.
struct GameConnectionModel {
    Property<std::string> GameId;
    Property<PlayerStateConnectionPtr> PlayerConnection;
    Property<GameStateConnectionPtr> GameConnection;
    Property<std::string> EventId;
    Property<EventListConnectionPtr> EventListConnection;
    Property<EventGameConnectionPtr> EventConnection;
    Property<EventPlayerStateConnectionPtr> EventPlayerStateConnection;
    Property<EventPlayerBadgesConnectionPtr> EventBadgesConnection;

    /// The duel that the backend has the player in; empty for none.
    std::string CurrentDuelId() const {
        const auto state = PlayerConnection.Value() ? PlayerConnection.Value()->PlayerState().Value() : std::nullopt;
        return state ? state->GameId : std::string();
    }
};

} // namespace qd
