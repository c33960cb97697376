/*
 * Declares the database over a `RequestSocket`. Connection calls go straight to the socket, while
 * the token and the watched nodes are held beside it, so that closing the socket loses neither.
 */
#pragma once

#include "platform/services/realtime/realtime_database.h"
#include "platform/services/web/request_socket.h"

namespace qd {

class SocketRealtimeDatabase final : public IRealtimeDatabase, public Owner {
public:
    explicit SocketRealtimeDatabase(const BackendAddress& address);

    const Property<bool>& Connected() const override { return _socket.IsOpen(); }
    Task<bool> GoOnline() override { return _socket.Open(); }
    void GoOffline() override { _socket.Close(); }
    Task<RealtimeResult> SignIn(std::string token) override;

    Task<std::expected<std::string, RealtimeError>> Get(std::string path) override;
    void Listen(Owner& owner, const std::string& path, Listener listener) override;
    Task<RealtimeResult> UpdateChild(std::string path, std::string childPath, int value) override;

private:
    struct WatchedNode {
        Command<Json> Values;
        // The node leaves `_nodes` when this falls to 0.
        int Listeners = 0;
    };

    Task<std::expected<Json, RealtimeError>> Request(Json request);
    void RestoreSession();
    void RequestAllValues();
    Task<> RequestValues(std::string path);
    void Unlisten(const std::string& path);
    void Deliver(const Json& message);

    RequestSocket _socket;
    // Empty until a sign-in has succeeded.
    std::string _token;
    // Keyed by path. Shared, so that `Deliver` can hold a node that a listener removes meanwhile,
    // and a release can tell whether its node still exists.
    std::map<std::string, std::shared_ptr<WatchedNode>> _nodes;
};

} // namespace qd
