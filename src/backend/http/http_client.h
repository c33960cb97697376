#pragma once

#include <vector>

#include "platform/services/web/web_client.h"

namespace qd {

class IInterceptor;

/// Runs each request through its interceptors, the first outermost, and then over the network.
class HttpClient {
public:
    /// What lies inward of one interceptor. It may be used more than once.
    class Chain {
    public:
        Chain(const HttpClient& client, std::size_t next) : _client(client), _next(next) {}
        Task<HttpResponse> Proceed(HttpRequest request) const;

    private:
        const HttpClient& _client;
        std::size_t _next;
    };

    HttpClient(IWebClient& web, std::vector<IInterceptor*> interceptors)
        : _web(web), _interceptors(std::move(interceptors)) {}

    Task<HttpResponse> ExecuteRequest(HttpRequest request) const { return Chain(*this, 0).Proceed(std::move(request)); }

private:
    IWebClient& _web;
    std::vector<IInterceptor*> _interceptors;
};

class IInterceptor {
public:
    virtual ~IInterceptor() = default;
    virtual Task<HttpResponse> Intercept(HttpRequest request, HttpClient::Chain chain) = 0;
};

} // namespace qd
