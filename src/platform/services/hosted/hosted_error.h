#pragma once

#include <expected>
#include <string>

namespace qd {

struct HostedError {
    /// Another player holds the account that was to be linked.
    static constexpr int AlreadyLinked = 1012;
    /// No connection.
    static constexpr int ServiceUnavailable = 1123;
    static constexpr int InvalidRequest = 2001;
    static constexpr int Forbidden = 2003;
    static constexpr int NotFound = 2004;
    /// Done before, or at odds with what is.
    static constexpr int Conflict = 2005;

    int ErrorCode = 0;
    std::string Error{};
    std::string ErrorMessage{};
    std::string Operation{};

    /// The full report: the operation and the message.
    std::string Report() const { return Operation.empty() ? ErrorMessage : Operation + ": " + ErrorMessage; }
};

template <class T = void>
using HostedResult = std::expected<T, HostedError>;

} // namespace qd
