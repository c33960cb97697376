/*
 * Puts the bearer token on outgoing calls and, after an Unauthorized answer, renews the tokens and
 * tries again. Both interceptors read the same state service, and refreshed tokens are stored
 * there for later calls.
 */
#include "backend/http/interceptors.h"

#include "backend/http/backend_error_factory.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("RefreshingInterceptor");

void Authorize(HttpRequest& request, const UserAuthenticationState& state) {
    request.Headers["Authorization"] = "Bearer " + state.AccessToken;
}

bool IsUnauthorized(const HttpResponse& response) {
    return !response.Succeeded() &&
           BackendErrorFactory::Create(response).ErrorTypeAsBackendErrorType() == BackendErrorType::Unauthorized;
}

} // namespace

Task<HttpResponse> AuthenticatingInterceptor::Intercept(HttpRequest request, HttpClient::Chain chain) {
    // A URL that contains "refresh" goes on without a token being added.
    if (const auto state = _state.Get(); state && !request.Url.contains("refresh")) Authorize(request, *state);
    return chain.Proceed(std::move(request));
}

Task<HttpResponse> RefreshingInterceptor::Intercept(HttpRequest request, HttpClient::Chain chain) {
    // Remembered before the call, to renew the tokens it was made with and later to tell whether
    // the same session is still current.
    const auto state = _state.Get();
    const HttpResponse first = co_await chain.Proceed(request);
    if (!state || !IsUnauthorized(first)) co_return first;

    Log.Warn("Got {} during a call, will refresh token and try again", "Unauthorized");
    const auto refreshed = co_await _login.GetRefreshedAuthenticationState(*state);
    if (!refreshed) {
        Log.Warn("Failed to refresh tokens during call");
        co_return first;
    }

    // A sign-in may have ended meanwhile, and the old player's tokens must not replace the new one's.
    if (const auto current = _state.Get(); current && current->PlayfabSessionTicket == state->PlayfabSessionTicket)
        _state.Update(*refreshed);
    // The retry does not pass AuthenticatingInterceptor again, so the old header is overwritten
    // here.
    Authorize(request, *refreshed);
    Log.Info("Retrying {} call to {} after refreshing tokens", request.HttpVerb, request.Url);
    // Whatever this second answer is goes back to the caller; a second refusal starts no further
    // refresh.
    co_return co_await chain.Proceed(request);
}

} // namespace qd
