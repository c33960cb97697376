/*
 * Declares the client that signs a player in to Firebase and renews the player's authentication
 * state, on a REST client of its own and a borrowed Firebase connection.
 */
#pragma once

#include "app/environment/environment_setup_data.h"
#include "backend/realtime/firebase_connection.h"
#include "backend/rest/api_client.h"
#include "domain/backend/backend_clients.h"

namespace qd {

class LoginBackendClient final : public ILoginBackendClient, public Owner {
public:
    /// `http` must not refresh tokens: this client is what does that.
    LoginBackendClient(const HttpClient& http, const EnvironmentSetupData& environment, FirebaseConnection& connection);

    BackendTask<> LoginToFirebase(UserAuthenticationState state) override;
    BackendTask<UserAuthenticationState> GetRefreshedAuthenticationState(UserAuthenticationState state) override;

private:
    ApiClient _api;
    // Only borrowed: the connection must outlive this client.
    FirebaseConnection& _connection;
};

} // namespace qd
