#pragma once

#include "backend/http/http_client.h"
#include "domain/backend/connections.h"
#include "foundation/logging/logger.h"
#include "platform/runtime/json.h"

namespace qd {

/// The game's REST API. A failed call is logged under its operation name and given as a `BackendError`;
/// a reply that cannot be read as its record throws.
class ApiClient : public Owner {
public:
    ApiClient(HttpClient http, std::string apiEndpoint, Logger log)
        : _http(std::move(http)), _apiEndpoint(std::move(apiEndpoint)), _log(std::move(log)) {}

    template <class Reply>
    BackendTask<Reply> GetJson(const std::string& path, std::string operationName) {
        return Send<Reply>({.Url = _apiEndpoint + path}, std::move(operationName));
    }

    /// Without a `Reply`, the answer's body is ignored.
    template <class Reply = void>
    BackendTask<Reply> PostJson(const std::string& path, std::string body, std::string operationName,
                                HttpHeaders headers = {}) {
        return Send<Reply>(JsonPost(_apiEndpoint + path, std::move(body), std::move(headers)),
                           std::move(operationName));
    }

private:
    BackendTask<HttpResponse> Execute(HttpRequest request, std::string operationName);

    template <class Reply>
    BackendTask<Reply> Send(HttpRequest request, std::string operationName) {
        const auto response = co_await Execute(std::move(request), operationName);
        if (!response) co_return std::unexpected(response.error());
        if constexpr (std::is_void_v<Reply>) co_return {};
        else if (response->HasBlankBody())
            co_return std::unexpected(BackendError(operationName + " failed, empty response"));
        else co_return FromJsonText<Reply>(response->Response);
    }

    const HttpClient _http;
    const std::string _apiEndpoint;
    const Logger _log;
};

} // namespace qd
