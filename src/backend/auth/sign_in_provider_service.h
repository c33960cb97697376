#pragma once

#include "backend/auth/auth_models.h"
#include "domain/player/player_model.h"
#include "platform/services/hosted/hosted_backend.h"
#include "platform/services/sign_in/sign_in_providers.h"

namespace qd {

/// Says which providers this device offers, and copies a provider's profile into the player's.
class SignInProviderService : public Owner {
public:
    SignInProviderService(ISignInProviders& providers, IHostedBackend& backend, AuthModel& auth, PlayerModel& player)
        : _providers(providers), _backend(backend), _auth(auth), _player(player) {}

    void Initialize();

    /// The social network marks the player as linked to it; it and the games platform fill in a name and a picture
    /// that the player lacks.
    /// Apple gives a name only, which replaces the player's. Failures are only logged.
    Task<> UpdateUserInfo(ProviderAccount account);

private:
    Task<> FillInProfile(SignInProvider provider, ProviderProfile profile);
    Task<> UpdateAppleIdName(std::string name);
    Task<> LogUpdate(SignInProvider provider, HostedTask<> update, std::string success);

    ISignInProviders& _providers;
    IHostedBackend& _backend;
    AuthModel& _auth;
    PlayerModel& _player;
};

} // namespace qd
