#include "backend/rest/login_backend_client.h"

namespace qd {
namespace {

struct AuthRefreshDto {
    std::string AccessToken;
    DateTime AccessTokenExpiresAt;
    std::string FirebaseToken;
    DateTime FirebaseTokenExpiresAt;

    void MapJson(JsonMap& map) {
        map("accessToken", AccessToken);
        map("accessTokenExpiresAt", AccessTokenExpiresAt);
        map("firebaseToken", FirebaseToken);
        map("firebaseTokenExpiresAt", FirebaseTokenExpiresAt);
    }
};

} // namespace

LoginBackendClient::LoginBackendClient(const HttpClient& http, const EnvironmentSetupData& environment,
                                       FirebaseConnection& connection)
    : _api(http, environment.BackendRestApiUrl, Logging::GetLog("LoginBackendClient")), _connection(connection) {}

BackendTask<> LoginBackendClient::LoginToFirebase(UserAuthenticationState state) {
    const auto login = co_await _connection.Login(state.FirebaseToken);
    // On a second sign-in the connection is open already, and says so with an error.
    if (login) co_await _connection.Connect();
    // Reported, not taken for success: unsigned, the database refuses every read for the rest of the run.
    co_return login;
}

BackendTask<UserAuthenticationState>
LoginBackendClient::GetRefreshedAuthenticationState(UserAuthenticationState state) {
    const auto reply = co_await _api.PostJson<AuthRefreshDto>("/v1/auth/refresh", "", "GetRefreshedAuthenticationState",
                                                              {{"X-SessionTicket", state.PlayfabSessionTicket}});
    if (!reply) co_return std::unexpected(reply.error());
    co_return state.WithUpdatedFirebaseToken(reply->AccessToken, reply->AccessTokenExpiresAt, reply->FirebaseToken,
                                             reply->FirebaseTokenExpiresAt);
}

} // namespace qd
