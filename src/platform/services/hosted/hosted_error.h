#pragma once

#include <expected>
#include <string>

namespace qd {

struct HostedError {
    /// Another player holds the account that was to be linked.
    static constexpr int AlreadyLinked = 1012;
    /// No connection.
    static constexpr int ServiceUnavailable = 1123;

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
