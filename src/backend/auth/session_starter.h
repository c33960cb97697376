/*
 * Declares the step between a login and a usable session: a caller hands Start a LoginResult and
 * awaits a Result that is empty on success or carries a text. The private steps share the models
 * and clients that the constructor takes, so the only arguments they pass are the login and an
 * authentication state.
 */
#pragma once

#include "backend/auth/authorised_user_loader.h"
#include "backend/hosted/catalog_service.h"
#include "domain/backend/backend_clients.h"
#include "domain/player/player_model.h"
#include "foundation/preferences/game_preferences_repository.h"
#include "platform/services/gaming/remote_config.h"

namespace qd {

/// Turns a successful login into a ready session, which ends with `UserDataModel::LoggedIn`.
class SessionStarter : public Owner {
public:
    using Result = std::expected<void, std::string>;

    // Only stores references, so each of these objects must outlive this one; no work begins
    // before Start.
    SessionStarter(IHostedBackend& backend, IRemoteConfig& remoteConfig, ILoginBackendClient& loginClient,
                   IGameBackendClient& gameClient, AuthorisedUserLoader& authorisedUser, CatalogService& catalog,
                   PlayerModel& player, UserDataModel& userData, UserSessionModel& session,
                   GameConnectionModel& connections, InventoryServicePreconditions& inventoryGate,
                   GamePreferencesRepository& preferences)
        : _backend(backend), _remoteConfig(remoteConfig), _loginClient(loginClient), _gameClient(gameClient),
          _authorisedUser(authorisedUser), _catalog(catalog), _player(player), _userData(userData), _session(session),
          _connections(connections), _inventoryGate(inventoryGate), _preferences(preferences) {}

    // Takes the login by value, so a suspended task does not depend on the caller's copy.
    Task<Result> Start(LoginResult login);

private:
    Task<> SaveInstallVersion();
    void SetIdentity(const LoginResult& login);
    Task<Result> Authenticate(UserAuthenticationState ticketOnly);
    void StopPlayerConnection();
    Task<> RestartPlayerConnection();

    IHostedBackend& _backend;
    IRemoteConfig& _remoteConfig;
    ILoginBackendClient& _loginClient;
    IGameBackendClient& _gameClient;
    AuthorisedUserLoader& _authorisedUser;
    CatalogService& _catalog;
    PlayerModel& _player;
    UserDataModel& _userData;
    // UserAuthenticationStateService keeps the tokens in a model of this type, and the
    // interceptors read them through it.
    UserSessionModel& _session;
    GameConnectionModel& _connections;
    InventoryServicePreconditions& _inventoryGate;
    GamePreferencesRepository& _preferences;
};

} // namespace qd
