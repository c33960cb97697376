#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "platform/runtime/task.h"

namespace qd {

using HttpHeaders = std::map<std::string, std::string>;

struct HttpRequest {
    std::string Url;
    std::string HttpVerb = "GET";
    std::string RequestBody{};
    HttpHeaders Headers{};
};

/// Throws for headers that name their own content type.
inline HttpRequest JsonPost(std::string url, std::string body, HttpHeaders headers = {}) {
    if (!headers.emplace("Content-Type", "application/json").second)
        throw std::invalid_argument("An item with the same key has already been added. Key: Content-Type");
    return {std::move(url), "POST", std::move(body), std::move(headers)};
}

enum class WebRequestResult { Success, ConnectionError, ProtocolError };

struct HttpResponse {
    WebRequestResult Result = WebRequestResult::Success;
    /// 0 when nothing answered.
    int StatusCode = 0;
    /// The body's bytes, also those of an error status.
    std::string Response{};
    /// Why the request failed, for the log.
    std::string Error{};

    bool Succeeded() const { return Result == WebRequestResult::Success; }
    bool HasBlankBody() const { return Response.find_first_not_of(" \t\r\n") == std::string::npos; }
};

class IWebClient {
public:
    virtual ~IWebClient() = default;
    /// Only http and https addresses are fetched. A failure is a value.
    virtual Task<HttpResponse> Send(HttpRequest request) = 0;
};

} // namespace qd
