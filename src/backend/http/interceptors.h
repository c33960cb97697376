#pragma once

#include "backend/http/http_client.h"
#include "domain/backend/backend_clients.h"

namespace qd {

/// Adds the bearer token.
class AuthenticatingInterceptor final : public IInterceptor {
public:
    explicit AuthenticatingInterceptor(const ITessalinUserAuthenticationStateService& state) : _state(state) {}

    Task<HttpResponse> Intercept(HttpRequest request, HttpClient::Chain chain) override;

private:
    const ITessalinUserAuthenticationStateService& _state;
};

/// When a call is refused as unauthorised, refreshes the tokens and repeats the call once.
class RefreshingInterceptor final : public IInterceptor, public Owner {
public:
    RefreshingInterceptor(ITessalinUserAuthenticationStateService& state, ILoginBackendClient& login)
        : _state(state), _login(login) {}

    Task<HttpResponse> Intercept(HttpRequest request, HttpClient::Chain chain) override;

private:
    ITessalinUserAuthenticationStateService& _state;
    ILoginBackendClient& _login;
};

} // namespace qd
