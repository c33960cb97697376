/*
 * Looks up in one table how a refusal's reason appears to clients, and turns whatever exception is
 * being handled into a refusal they can be sent.
 */
#include "local_backend/core/refusal.h"

#include <algorithm>
#include <array>

#include "platform/runtime/console.h"

namespace qd::server {
namespace {

struct WireForm {
    Reason Why;
    const char* Name;
    int HttpStatus;
    const char* RestType;
};

constexpr std::array WireForms{
    WireForm{Reason::AlreadyLinked, "AlreadyLinked", 409, "E_EXISTING_SOCIAL_ACCOUNT"},
    WireForm{Reason::InvalidRequest, "InvalidRequest", 400, "E_INVALID_BODY"},
    WireForm{Reason::NotAuthenticated, "NotAuthenticated", 401, "E_UNAUTHORIZED"},
    WireForm{Reason::Forbidden, "Forbidden", 403, "E_FORBIDDEN"},
    WireForm{Reason::NotFound, "NotFound", 404, "E_NOT_FOUND"},
    WireForm{Reason::Conflict, "Conflict", 409, "E_CONFLICT"},
    WireForm{Reason::InsufficientFunds, "InsufficientFunds", 402, "E_INVALID_REQUEST"},
    WireForm{Reason::InternalError, "InternalError", 500, "E_INTERNAL_SERVER_ERROR"},
};

// Each reason needs its row in the table: the result of the search is dereferenced without a check
// for the end.
const WireForm& WireFormOf(Reason reason) {
    return *std::ranges::find(WireForms, reason, &WireForm::Why);
}

} // namespace

std::string Refusal::Name() const {
    return WireFormOf(_reason).Name;
}

std::string Refusal::RestType() const {
    return _restType.empty() ? WireFormOf(_reason).RestType : _restType;
}

int Refusal::HttpStatus() const {
    return WireFormOf(_reason).HttpStatus;
}

// Call it only inside a catch block, since a bare `throw` with no exception in flight ends the
// process. `Refusal` is itself a `std::exception`, so its handler must come first. What does not
// derive from `std::exception` passes through to the caller.
Refusal CurrentRefusal() {
    try {
        throw;
    } catch (const Refusal& refusal) {
        return refusal;
    } catch (const std::exception& fault) {
        Console::Write(LogType::Error, std::string("The local backend failed a request: ") + fault.what());
        return {Reason::InternalError, "The backend could not handle the request"};
    }
}

} // namespace qd::server
