/*
 * Sends a request and turns a reply that did not succeed into a logged `BackendError`, so that
 * `Send` decodes only successful ones.
 */
#include "backend/rest/api_client.h"

#include "backend/http/backend_error_factory.h"

namespace qd {

BackendTask<HttpResponse> ApiClient::Execute(HttpRequest request, std::string operationName) {
    const HttpResponse response = co_await _http.ExecuteRequest(std::move(request));
    if (!response.Succeeded())
        co_return std::unexpected(BackendErrorFactory::CreateAndLog(_log, response, operationName));
    co_return response;
}

} // namespace qd
