/*
 * Walks a request inward by index: with two interceptors, 0 and 1 intercept and 2 sends over the
 * web.
 */
#include "backend/http/http_client.h"

namespace qd {

Task<HttpResponse> HttpClient::Chain::Proceed(HttpRequest request) const {
    if (_next == _client._interceptors.size()) return _client._web.Send(std::move(request));
    return _client._interceptors[_next]->Intercept(std::move(request), Chain(_client, _next + 1));
}

} // namespace qd
