#pragma once

#include <vector>

#include "foundation/errors/backend_error.h"

namespace qd {

struct CloudFunctionError;
struct HostedError;
struct LogStatement;

/// The failure of a hosted-backend call, a cloud function or a service operation.
struct QDError {
    explicit QDError(std::string description) : Description(std::move(description)) {}
    explicit QDError(const BackendError& error) : Description(error.Message) {}
    explicit QDError(const HostedError& error);
    QDError(const CloudFunctionError& error, const std::vector<LogStatement>& logs);

    std::string Description;
};

} // namespace qd
