/*
 * Talks to the realtime server over one socket: requests are JSON objects whose "op" names the
 * action, and values arrive as messages that `Deliver` hands to the listeners of their path.
 * `_nodes` records what is listened to and `_token` who is signed in. Both outlive a connection,
 * and `RestoreSession` replays them whenever the socket opens.
 */
#include "platform/services/realtime/socket_realtime_database.h"

#include "platform/runtime/console.h"

namespace qd {

SocketRealtimeDatabase::SocketRealtimeDatabase(const BackendAddress& address)
    : _socket(address, "/realtime", RequestSocket::Redial::ByItself) {
    _socket.IsOpen().WhereTrue().Subscribe(*this, &SocketRealtimeDatabase::RestoreSession);
    _socket.Messages().Subscribe(*this, &SocketRealtimeDatabase::Deliver);
}

Task<RealtimeResult> SocketRealtimeDatabase::SignIn(std::string token) {
    co_await GoOnline();
    const auto reply = co_await Request({{"op", "auth"}, {"token", token}});
    if (!reply) co_return std::unexpected(reply.error());
    // Kept only once the server has accepted it, so a refused token is not replayed after a
    // reconnection.
    _token = token;
    // The server drops a socket's listeners when its player changes.
    RequestAllValues();
    co_return {};
}

Task<std::expected<std::string, RealtimeError>> SocketRealtimeDatabase::Get(std::string path) {
    const auto reply = co_await Request({{"op", "get"}, {"path", path}});
    if (!reply) co_return std::unexpected(reply.error());
    co_return reply->dump();
}

void SocketRealtimeDatabase::Listen(Owner& owner, const std::string& path, Listener listener) {
    // Listeners of one path share a node. A new path gets a null entry here, which the next line
    // fills.
    auto& node = _nodes[path];
    if (!node) node = std::make_shared<WatchedNode>();
    ++node->Listeners;
    // A reconnection, or a second listener of the node, brings the current value again.
    node->Values.DistinctUntilChanged().Subscribe(owner, std::move(listener));
    // The weak pointer also guards `this`: when the database is destroyed before the owner, its
    // nodes are gone too, and the release does nothing.
    owner.OnRelease([this, path, alive = std::weak_ptr(node)] {
        if (!alive.expired()) Unlisten(path);
    });
    // Asked for with each new listener, so that a late one gets the current value without waiting
    // for a change.
    RequestValues(path);
}

Task<RealtimeResult> SocketRealtimeDatabase::UpdateChild(std::string path, std::string childPath, int value) {
    const auto reply = co_await Request({{"op", "update"}, {"path", path}, {"values", {{childPath, value}}}});
    if (!reply) co_return std::unexpected(reply.error());
    co_return {};
}

Task<std::expected<Json, RealtimeError>> SocketRealtimeDatabase::Request(Json request) {
    const auto reply = co_await _socket.Request(std::move(request));
    if (!reply) co_return std::unexpected(RealtimeError{reply.error().Code, reply.error().Message});
    // `std::in_place` names the value side outright, because `Json` converts implicitly from and
    // to many types.
    co_return std::expected<Json, RealtimeError>(std::in_place, *reply);
}

// Without a token nobody has signed in, and there is no session to restore. The sign-in is sent
// ahead of the listen requests, since a change of player would drop listeners made before it.
void SocketRealtimeDatabase::RestoreSession() {
    if (_token.empty()) return;
    _socket.Request({{"op", "auth"}, {"token", _token}});
    RequestAllValues();
}

void SocketRealtimeDatabase::RequestAllValues() {
    for (const auto& [path, node] : _nodes) RequestValues(path);
}

// Takes the path by value: the coroutine may outlive the map entry from which `RequestAllValues`
// passes it.
Task<> SocketRealtimeDatabase::RequestValues(std::string path) {
    const auto reply = co_await Request({{"op", "listen"}, {"path", path}});
    // A request that was lost with the connection is made again after the next one.
    if (!reply && reply.error().Code != 0)
        Console::Write(LogType::Warning, "Cannot listen to " + path + ": " + reply.error().Message);
}

// With two listeners on a path, the first release leaves a count of 1 and returns; the second
// reaches 0, forgets the node and tells the server. Offline, forgetting is enough, as the next
// connection asks only for the nodes still in the map.
void SocketRealtimeDatabase::Unlisten(const std::string& path) {
    if (--_nodes.at(path)->Listeners > 0) return;
    _nodes.erase(path);
    if (Connected().Value()) _socket.Request({{"op", "unlisten"}, {"path", path}});
}

// A message for a path that is no longer watched is dropped, such as one already on its way when
// the last listener left. A message without a value delivers null, which stands for a node that
// does not exist.
void SocketRealtimeDatabase::Deliver(const Json& message) {
    const auto found = _nodes.find(message.value("path", ""));
    if (found == _nodes.end()) return;
    // Held, because a listener may stop listening.
    const auto node = found->second;
    node->Values.Execute(message.value("value", Json()));
}

} // namespace qd
