#pragma once

#include <expected>
#include <string>

#include "platform/runtime/clock.h"
#include "platform/runtime/task.h"

namespace qd {

struct NetworkTimeReply {
    /// The server's time minus the device's.
    TimeSpan CorrectionOffset{};
    Seconds RootDelay{};
};

class INetworkTime {
public:
    virtual ~INetworkTime() = default;

    virtual std::string Host() const = 0;
    /// One query, which does not block. The error says why no valid reply came.
    virtual Task<std::expected<NetworkTimeReply, std::string>> Query() = 0;
};

} // namespace qd
