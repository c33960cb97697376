/*
 * Signs the player in under a typed name. `SignIn` publishes the provider through `_asking` and
 * waits until `Answer` completes `_answer`, then builds the credential from the name and its
 * secret. Secrets and session lie in separate files, so clearing the session does not lose an
 * identity.
 */
#include "platform/services/sign_in/local_sign_in_providers.h"

#include <nlohmann/json.hpp>

#include "platform/engine/application.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json.h"
#include "platform/services/sign_in/device.h"

namespace qd {

void ProviderAccount::MapJson(JsonMap& map) {
    map.Required("provider", Provider);
    map.Required("credential", Credential);
}

LocalSignInProviders::LocalSignInProviders(const BackendAddress& address, IWebClient& web,
                                           const Application& application)
    : _address(address), _web(web), _sessionFile(application.ProfileFolder() / "provider_session.json"),
      _secretsFile(application.ProfileFolder() / "provider_identities.json") {
    try {
        if (const std::string stored = _sessionFile.Read(); !stored.empty())
            _session = FromJsonText<std::optional<ProviderAccount>>(stored);
    } catch (const JsonError&) {
        Console::Write(LogType::Warning, "The stored provider session is unreadable, and is ignored");
    }
    // A session of the days before identities had secrets no longer signs in; the device still does.
    if (_session && std::ranges::count(_session->Credential, ':') < 2) {
        Console::Write(LogType::Warning, "The stored provider session has no secret, and is ignored");
        // "local:Ann" has one colon and is dropped here; a credential with a secret has at least
        // two. Only the copy in memory is cleared.
        _session.reset();
    }
}

Task<std::optional<ProviderAccount>> LocalSignInProviders::SignIn(SignInProvider provider) {
    // Cancels a question that is still open, so that its caller does not wait forever. It has to
    // come before `Set`, because `Answer` clears `_asking`.
    Answer(std::nullopt);
    _asking.Set(provider);
    const auto name = co_await _answer.GetTask();
    if (!name) co_return std::nullopt;
    // The name comes last because it may contain colons itself; the secret is hexadecimal and has
    // none.
    co_return ProviderAccount{provider, "local:" + SecretFor(provider, *name) + ":" + *name};
}

std::string LocalSignInProviders::SecretFor(SignInProvider provider, const std::string& name) const {
    Json secrets = Json::object();
    try {
        if (const std::string stored = _secretsFile.Read(); !stored.empty()) secrets = Json::parse(stored);
    } catch (const Json::exception&) {
        Console::Write(LogType::Warning, "The stored identities are unreadable, and are made again");
    }
    // The provider is part of the key, so the same name under two providers has two secrets.
    const std::string key = ToJson(provider).get<std::string>() + "/" + name;
    // An entry that is not a string counts as unknown and is replaced below.
    if (const auto known = secrets.find(key); known != secrets.end() && known->is_string()) return *known;
    const std::string secret = NewSecret();
    secrets[key] = secret;
    // Stored before it is returned: if the write throws, no credential is made with a secret that
    // was not kept.
    _secretsFile.Write(secrets.dump());
    return secret;
}

// The question is cleared and `_answer` replaced before the old completion runs, because the
// waiting code may resume at once and start another sign-in, which needs a fresh completion.
void LocalSignInProviders::Answer(std::optional<std::string> name) {
    _asking.Set(std::nullopt);
    std::exchange(_answer, {}).Complete(std::move(name));
}

Task<std::optional<ProviderProfile>> LocalSignInProviders::GetProfile(ProviderAccount account) {
    const Json request{{"credential", account.Credential}};
    const HttpResponse response = co_await _web.Send(JsonPost(_address.Url + "/providers/profile", request.dump()));
    if (!response.Succeeded()) co_return std::nullopt;
    try {
        const Json profile = Json::parse(response.Response);
        // A missing field or one of the wrong type throws just as malformed JSON does, so both end
        // as no profile.
        co_return ProviderProfile{profile.at("name"), profile.at("picture").at("data").at("url")};
    } catch (const Json::exception&) {
        co_return std::nullopt;
    }
}

// An empty account is written too, so that the next start does not bring back the former one.
void LocalSignInProviders::SetSession(std::optional<ProviderAccount> account) {
    _session = std::move(account);
    _sessionFile.Write(ToJsonText(_session));
}

} // namespace qd
