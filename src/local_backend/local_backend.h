#pragma once

#include <functional>
#include <memory>
#include <string>

#include "local_backend/backend_options.h"
#include "local_backend/net/http_message.h"

namespace qd::server {

class Router;
struct Services;

/// The stand-in for the game's outside services, speaking docs/protocol.md on one loopback port.
/// It lives on the thread that makes it, which needs a Qt event loop and a `FrameLoop`.
class LocalBackend {
public:
    /// Listening when it returns; throws when the port is taken or the database cannot be opened. `listening` hears
    /// the port as soon as it is open, before the services start: what arrives meanwhile waits for them.
    explicit LocalBackend(const BackendOptions& options, const std::function<void(std::uint16_t)>& listening = {});
    ~LocalBackend();

    /// For TCP, and on UDP for SNTP.
    std::uint16_t Port() const;
    std::string Url() const;

    /// For tests, which set a player up and look into the database. The game only uses the sockets.
    Services& Parts();
    const Router& Routes() const;
    /// For tests, which see how the game bears requests that fail.
    void InjectFaults(std::function<Fault(const HttpRequest&)> plan);

private:
    struct Running;
    std::unique_ptr<Running> _running;
};

std::string LoopbackUrl(std::uint16_t port);

} // namespace qd::server
