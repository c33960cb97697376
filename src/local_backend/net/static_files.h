#pragma once

#include <optional>

#include "local_backend/net/http_message.h"

namespace qd::server {

/// Answers a request for a clip or an avatar; gives nothing for any other request.
std::optional<HttpResponse> ServeStaticFile(const HttpRequest& request);

} // namespace qd::server
