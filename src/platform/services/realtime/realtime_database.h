#pragma once

#include <expected>
#include <string>

#include "platform/runtime/json.h"
#include "platform/runtime/property.h"

namespace qd {

struct RealtimeError {
    /// 0 when there was no connection.
    int Code = 0;
    std::string Message;
};

using RealtimeResult = std::expected<void, RealtimeError>;

/// A tree of JSON nodes. Once online it reconnects by itself, and keeps its sign-in and its listeners.
class IRealtimeDatabase {
public:
    /// Gets null for a node that does not exist.
    using Listener = std::function<void(const Json& value)>;

    virtual ~IRealtimeDatabase() = default;

    virtual const Property<bool>& Connected() const = 0;
    /// Whether the database could be reached.
    virtual Task<bool> GoOnline() = 0;
    /// Until the next `GoOnline`.
    virtual void GoOffline() = 0;
    /// Goes online first.
    virtual Task<RealtimeResult> SignIn(std::string token) = 0;

    /// The node's JSON text.
    virtual Task<std::expected<std::string, RealtimeError>> Get(std::string path) = 0;
    /// Delivers the current value, then each change, until the owner ends.
    virtual void Listen(Owner& owner, const std::string& path, Listener listener) = 0;
    virtual Task<RealtimeResult> UpdateChild(std::string path, std::string childPath, int value) = 0;
};

} // namespace qd
