/*
 * Turns a successful backend login into a running player session. Start loads the signed-in scene
 * and the catalog, publishes the player's identity, authenticates with the game's own services and
 * replaces the live player connection. Only after all of that does it set LoggedIn and hand out
 * the login result. A failed catalog fetch or authentication ends it early with an error text for
 * the caller.
 */
#include "backend/auth/session_starter.h"

#include "foundation/build_info/build_meta_data.h"
#include "foundation/logging/logger.h"

namespace qd {
namespace {
const Logger Log = Logging::GetLog("Login");
} // namespace

Task<SessionStarter::Result> SessionStarter::Start(LoginResult login) {
    Log.Info("Signed in to the hosted backend. Player ID: {}", login.PlayFabId);
    // Not awaited, so the login doesn't wait for it, and a failure is only logged.
    if (login.NewlyCreated) SaveInstallVersion();
    co_await _authorisedUser.Load();
    // Without the catalog there are no cards, and a line-up made of none would replace the stored one.
    if (const auto fetched = co_await _catalog.FetchCatalogItems(); !fetched)
        co_return std::unexpected(fetched.error().Description);

    // The next player may not listen to the last one's state.
    if (login.PlayFabId != _player.PlayerId.Value()) StopPlayerConnection();
    // Has to follow the comparison above, since it overwrites the PlayerId compared there. It also
    // stays set if authentication then fails, though LoggedIn is not set by this attempt.
    SetIdentity(login);
    if (const auto authenticated = co_await Authenticate({login.SessionTicket}); !authenticated)
        co_return authenticated;
    co_await RestartPlayerConnection();

    _userData.LoggedIn.Set(true);
    // Written only after authentication has succeeded, and before `login` is moved from on the
    // next line.
    _preferences.CachedPlayer.Set(ToJsonText(CachedPlayerData{login.PlayFabId}));
    const auto shared = std::make_shared<const LoginResult>(std::move(login));
    // Both receivers share one immutable result. The player data is processed before the inventory
    // gate gets it.
    _player.ProcessPlayerDataAfterSuccessfulLogin.Execute(shared);
    _inventoryGate.PlayFabLoginResult.Set(shared);
    co_return {};
}

Task<> SessionStarter::SaveInstallVersion() {
    const auto saved = co_await _backend.UpdateUserData({{"userInstallVersion", BuildMetaData::Instance().Version}});
    if (saved) Log.Debug("User install version saved");
    else Log.Error("Failed to save user install version: {}", saved.error().Report());
}

void SessionStarter::SetIdentity(const LoginResult& login) {
    const UserAccountInfo& account = login.InfoResultPayload.AccountInfo;
    _player.PlayerId.Set(login.PlayFabId);
    _player.FacebookLoggedIn.Set(account.FacebookLinked);
    _player.AppleLoggedIn.Set(account.AppleLinked);
    _player.GoogleLoggedIn.Set(account.GoogleLinked);
    _userData.PlayFabId = login.PlayFabId;
    _remoteConfig.SetCustomUserId(login.PlayFabId);
    _session.User.Set(UserModel{login.PlayFabId});
}

// The state holding just the ticket is published first, then replaced by the refreshed one, which
// the realtime login needs. If the refresh fails, the ticket-only state remains.
Task<SessionStarter::Result> SessionStarter::Authenticate(UserAuthenticationState ticketOnly) {
    _session.AuthenticationState.Set(ticketOnly);
    const auto state = co_await _loginClient.GetRefreshedAuthenticationState(ticketOnly);
    if (!state) co_return std::unexpected(fmt::format("GetRefreshedAuthenticationState failed: {}", state.error()));
    _session.AuthenticationState.Set(*state);

    const auto realtime = co_await _loginClient.LoginToFirebase(*state);
    if (!realtime) co_return std::unexpected(fmt::format("Login failed: {}", realtime.error()));
    co_return {};
}

// Does nothing before the first connection exists. The stopped connection stays in the property
// until another replaces it.
void SessionStarter::StopPlayerConnection() {
    if (const auto connection = _connections.PlayerConnection.Value()) connection->Stop();
}

Task<> SessionStarter::RestartPlayerConnection() {
    // Start stops the connection early only for a different player; when the same one signs in
    // again, the old connection ends here.
    StopPlayerConnection();
    const auto connection = (co_await _gameClient.CreateCurrentPlayerStateConnection()).value();
    _connections.PlayerConnection.Set(connection);
    connection->Start();
}

} // namespace qd
