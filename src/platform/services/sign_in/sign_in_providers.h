#pragma once

#include <optional>
#include <string>

#include "platform/runtime/task.h"

namespace qd {

class JsonMap;

enum class SignInProvider { Facebook, Google, Apple };

struct ProviderAccount {
    SignInProvider Provider = SignInProvider::Facebook;
    /// The access token, server auth code or identity token. Never logged.
    std::string Credential;

    void MapJson(JsonMap& map);
};

struct ProviderProfile {
    std::string Name;
    std::string PictureUrl;
};

/// The social network, the games platform and Sign in with Apple.
class ISignInProviders {
public:
    virtual ~ISignInProviders() = default;

    virtual bool Supports(SignInProvider provider) const = 0;
    /// Shows the provider's own sign-in. Nothing when the player cancels.
    virtual Task<std::optional<ProviderAccount>> SignIn(SignInProvider provider) = 0;
    /// Nothing when the provider gives no readable answer.
    virtual Task<std::optional<ProviderProfile>> GetProfile(ProviderAccount account) = 0;

    /// The account that stays signed in on this device, also from one start to the next.
    virtual const std::optional<ProviderAccount>& Session() const = 0;
    virtual void SetSession(std::optional<ProviderAccount> account) = 0;
};

} // namespace qd
