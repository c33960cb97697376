#include "backend/http/backend_error_factory.h"

#include <nlohmann/json.hpp>

#include "platform/runtime/json.h"

namespace qd {
namespace {

BackendError ErrorOfStatus(const HttpResponse& failure) {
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

bool IsErrorRecord(const Json& body) {
    const auto hasText = [&](const char* name) {
        return body.contains(name) && (body[name].is_string() || body[name].is_null());
    };
    return hasText("message") && hasText("type");
}

std::optional<BackendError::Type> TypeOf(const Json& type) {
    if (type.is_null()) return std::nullopt;
    const auto text = type.get<std::string>();
    if (const auto known = ParseBackendErrorType(text)) return *known;
    return text;
}

} // namespace

BackendError BackendErrorFactory::Create(const HttpResponse& failure) {
    BackendError error = ErrorOfStatus(failure);
    if (failure.HasBlankBody()) return error;

    const Json body = Json::parse(failure.Response, nullptr, false);
    if (!IsErrorRecord(body)) {
        error.Message = failure.Response;
        return error;
    }
    error.ErrorType = TypeOf(body["type"]);
    if (!body["message"].is_null()) error.Message = body["message"];
    return error;
}

BackendError BackendErrorFactory::CreateAndLog(const Logger& log, const HttpResponse& failure,
                                               const std::string& operationName) {
    BackendError error = Create(failure);
    log.Warn("{} failed: {}\n{}", operationName, error, failure.Error);
    return error;
}

} // namespace qd
