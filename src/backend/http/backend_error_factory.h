#pragma once

#include "foundation/errors/backend_error.h"
#include "foundation/logging/logger.h"
#include "platform/services/web/web_client.h"

namespace qd::BackendErrorFactory {

/// For a failed request. The answer's error body wins over its status.
BackendError Create(const HttpResponse& failure);
/// The same, with a warning that names the operation.
BackendError CreateAndLog(const Logger& log, const HttpResponse& failure, const std::string& operationName);

} // namespace qd::BackendErrorFactory
