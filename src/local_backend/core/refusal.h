#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace qd::server {

/// Why a request was turned down. The values are the error codes of docs/protocol.md.
enum class Reason {
    AlreadyLinked = 1012,
    InvalidRequest = 2001,
    NotAuthenticated = 2002,
    Forbidden = 2003,
    NotFound = 2004,
    Conflict = 2005,
    InsufficientFunds = 2006,
    InternalError = 2007,
};

/// Ends a request. It is thrown so that it unwinds the request's transaction; the router and the
/// socket services turn it into the answer.
class Refusal : public std::runtime_error {
public:
    /// `restType` is the REST API's error type, where it has a more exact one than the reason's.
    Refusal(Reason reason, const std::string& message, std::string restType = {})
        : std::runtime_error(message), _reason(reason), _restType(std::move(restType)) {}

    Reason Why() const { return _reason; }
    int Code() const { return std::to_underlying(_reason); }
    std::string Name() const;
    std::string RestType() const;
    int HttpStatus() const;

private:
    Reason _reason;
    std::string _restType;
};

inline void Require(bool condition, Reason reason, const std::string& message) {
    if (!condition) throw Refusal(reason, message);
}

/// The exception being handled, as a refusal. Anything else than a refusal is a fault of the
/// backend: it is logged, and the client learns no more than that.
Refusal CurrentRefusal();

} // namespace qd::server
