#pragma once

#include "platform/runtime/private_file.h"
#include "platform/runtime/property.h"
#include "platform/services/backend_address.h"
#include "platform/services/sign_in/sign_in_providers.h"
#include "platform/services/web/web_client.h"

namespace qd {

class Application;

/// Stands in for all three providers: an identity is a name that the player types into `IdentityChooser`, and a
/// secret made when this installation first chose that name. The name is public; the secret never leaves the profile
/// but in the credential.
class LocalSignInProviders final : public ISignInProviders, public Owner {
public:
    LocalSignInProviders(const BackendAddress& address, IWebClient& web, const Application& application);

    bool Supports(SignInProvider) const override { return true; }
    Task<std::optional<ProviderAccount>> SignIn(SignInProvider provider) override;
    Task<std::optional<ProviderProfile>> GetProfile(ProviderAccount account) override;

    const std::optional<ProviderAccount>& Session() const override { return _session; }
    void SetSession(std::optional<ProviderAccount> account) override;

    /// The provider for which a name is wanted.
    const Property<std::optional<SignInProvider>>& Asking() const { return _asking; }
    /// No name cancels.
    void Answer(std::optional<std::string> name);

private:
    const BackendAddress& _address;
    IWebClient& _web;
    /// The secret of the identity, made when it is first chosen.
    std::string SecretFor(SignInProvider provider, const std::string& name) const;

    const PrivateFile _sessionFile;
    const PrivateFile _secretsFile;
    std::optional<ProviderAccount> _session;
    Property<std::optional<SignInProvider>> _asking;
    Completion<std::optional<std::string>> _answer;
};

} // namespace qd
