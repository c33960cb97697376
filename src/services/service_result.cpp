/*
 * Turns the hosted backend's answers into the services' own results and logs the outcome on the
 * way. Both LogOutcome overloads pass their failures through LogFailure, which logs and returns
 * the error in one step.
 */
#include "services/service_result.h"

namespace qd {

std::unexpected<QDError> LogFailure(const Logger& log, std::string_view failure, QDError error,
                                    std::string_view after) {
    log.Error("{}{}{}", failure, error.Description, after);
    // Moved only after logging, which still reads the description.
    return std::unexpected(std::move(error));
}

ServiceResult<> LogOutcome(const Logger& log, const HostedResult<>& result, std::string_view success,
                           std::string_view failure) {
    if (!result) return LogFailure(log, failure, QDError(result.error()));
    log.Info(success);
    return {};
}

ServiceResult<> LogOutcome(const Logger& log, const HostedResult<CloudFunctionResult>& result, std::string_view success,
                           std::string_view failure, LogLevel successLevel) {
    if (!result) return LogFailure(log, failure, QDError(result.error()));
    // The call itself can succeed while the function reports an error; its logs then travel with
    // that error.
    if (result->Error) return LogFailure(log, failure, QDError(*result->Error, result->Logs));
    log.Write(successLevel, success);
    return {};
}

} // namespace qd
