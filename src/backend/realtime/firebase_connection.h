#pragma once

#include "domain/backend/connections.h"
#include "platform/services/realtime/realtime_database.h"

namespace qd {

BackendError ToBackendError(const RealtimeError& error);

/// Signs in to the realtime database and, from the first `Connect` on, follows whether it can be reached.
class FirebaseConnection final : public IPersistentBackendConnection, public Owner {
public:
    explicit FirebaseConnection(IRealtimeDatabase& database) : _database(database) {}

    const Property<qd::ConnectionState>& ConnectionState() const override { return _state; }
    BackendTask<> Connect() override;
    /// Done once the database says that it is no longer connected.
    BackendTask<> Disconnect() override;
    BackendTask<> Login(std::string signInToken);

private:
    IRealtimeDatabase& _database;
    Property<qd::ConnectionState> _state;
    Owner _following;
};

} // namespace qd
