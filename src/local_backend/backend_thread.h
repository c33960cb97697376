#pragma once

#include <memory>
#include <string>

#include "local_backend/backend_options.h"

class QThread;

namespace qd::server {

/// A `LocalBackend` on a thread of its own, with its own frame loop on the system's clock.
class BackendThread {
public:
    /// Returns once the backend listens, or throws what kept it from starting.
    explicit BackendThread(const BackendOptions& options);
    ~BackendThread();

    std::uint16_t Port() const { return _port; }
    std::string Url() const;

private:
    std::unique_ptr<QThread> _thread;
    std::uint16_t _port = 0;
};

} // namespace qd::server
