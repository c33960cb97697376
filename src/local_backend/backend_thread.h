#pragma once

#include <future>
#include <memory>
#include <string>

#include "local_backend/backend_options.h"

class QThread;

namespace qd::server {

/// A `LocalBackend` on a thread of its own, with its own frame loop on the system's clock.
class BackendThread {
public:
    /// Returns once the backend listens, or throws what kept it from listening. Its services start meanwhile, so
    /// that a game can be built beside them; requests that come early wait for them.
    explicit BackendThread(const BackendOptions& options);
    ~BackendThread();

    /// Returns once the backend serves, or throws what kept its services from starting.
    void WaitUntilServing() const;

    std::uint16_t Port() const { return _port; }
    std::string Url() const;

private:
    std::unique_ptr<QThread> _thread;
    std::uint16_t _port = 0;
    std::shared_future<void> _serving;
};

} // namespace qd::server
