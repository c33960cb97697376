/*
 * Turns a failed HttpResponse into one BackendError. The status gives a first answer, a readable
 * ErrorDto body then overrides it, and any other non-blank body serves as the message.
 * RefreshingInterceptor relies on the resulting type to decide whether to renew tokens.
 */
#include "backend/http/backend_error_factory.h"

#include <stdexcept>

#include "backend/http/error_dto.h"

namespace qd {
namespace {

BackendError ErrorOfStatus(const HttpResponse& failure) {
    // A connection error is not judged by status, so it has no type.
    if (failure.Result == WebRequestResult::ConnectionError)
        return {std::nullopt, "Unknown network error occured", true};
    switch (failure.StatusCode) {
    case 401: return {BackendErrorType::Unauthorized, "401 Unauthorized"};
    case 403: return {BackendErrorType::Forbidden, "403 Forbidden"};
    case 404: return {BackendErrorType::NotFound, "404 Not Found"};
    case 409: return {BackendErrorType::Conflict, "409 Conflict"};
    default: return BackendError("An unknown error occured");
    }
}

std::optional<BackendError::Type> TypeOf(const std::string& type) {
    // A code outside the known set is kept as its text.
    if (const auto known = ParseBackendErrorType(type)) return *known;
    return type;
}

} // namespace

BackendError BackendErrorFactory::Create(const HttpResponse& failure) {
    if (failure.Succeeded()) throw std::out_of_range("Request not in errored state");
    BackendError error = ErrorOfStatus(failure);
    if (failure.HasBlankBody()) return error;

    const auto body = ErrorDto::Read(failure.Response);
    if (!body) {
        error.Message = failure.Response;
        return error;
    }
    // Taken from the body even when null: a 401 whose body has a null type ends up without a type,
    // not as Unauthorized.
    error.ErrorType = body->Type ? TypeOf(*body->Type) : std::nullopt;
    if (body->Message) error.Message = *body->Message;
    return error;
}
BackendError BackendErrorFactory::CreateAndLog(const Logger& log, const HttpResponse& failure,
                                               const std::string& operationName) {
    BackendError error = Create(failure);
    log.Warn("{} failed: {}\n{}", operationName, error, failure.Error);
    return error;
}

} // namespace qd
