#pragma once

#include <expected>

#include "foundation/errors/qd_error.h"
#include "foundation/logging/logger.h"
#include "platform/services/hosted/hosted_backend.h"

namespace qd {

template <class T = void>
using ServiceResult = std::expected<T, QDError>;
template <class T = void>
using ServiceTask = Task<ServiceResult<T>>;

/// Logs `failure` followed by the error's description and `after`, and gives the error as a result.
std::unexpected<QDError> LogFailure(const Logger& log, std::string_view failure, QDError error,
                                    std::string_view after = {});

/// Logs one of the two texts, and hands the result on.
ServiceResult<> LogOutcome(const Logger& log, const HostedResult<>& result, std::string_view success,
                           std::string_view failure);
/// A cloud function has failed also when it ran and refused.
ServiceResult<> LogOutcome(const Logger& log, const HostedResult<CloudFunctionResult>& result, std::string_view success,
                           std::string_view failure, LogLevel successLevel = LogLevel::Info);

/// Hands a successful answer to `apply`. One that cannot be applied is a failure like any other.
template <class Answer, class Apply>
ServiceResult<> ApplyAnswer(const Logger& log, const HostedResult<Answer>& answer, std::string_view failure,
                            Apply apply, std::string_view after = {}) {
    if (!answer) return LogFailure(log, failure, QDError(answer.error()), after);
    try {
        apply(*answer);
        return {};
    } catch (const std::exception& error) {
        return LogFailure(log, failure, QDError(error.what()), after);
    }
}

} // namespace qd
