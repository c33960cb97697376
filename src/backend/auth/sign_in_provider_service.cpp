/*
 * Publishes whether Google and Apple sign-in are supported, and copies a provider's profile into
 * both the player model and the hosted backend. UpdateUserInfo fetches the profile and then
 * splits: Apple's name overwrites, while the other providers only fill gaps through FillInProfile.
 * The tasks return no result, so a caller cannot tell a refused update from a good one.
 */
#include "backend/auth/sign_in_provider_service.h"

#include "foundation/logging/logger.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("SignInProviderService");

} // namespace

void SignInProviderService::Initialize() {
    _auth.GoogleLoginSupported.Set(_providers.Supports(SignInProvider::Google));
    _auth.AppleLoginSupported.Set(_providers.Supports(SignInProvider::Apple));
}

Task<> SignInProviderService::UpdateUserInfo(ProviderAccount account) {
    // Set before the profile is asked for, so the link shows even when no profile comes back.
    if (account.Provider == SignInProvider::Facebook) _player.FacebookLoggedIn.Set(true);
    const auto profile = co_await _providers.GetProfile(account);
    if (!profile) co_return;
    if (account.Provider == SignInProvider::Apple) co_await UpdateAppleIdName(profile->Name);
    else co_await FillInProfile(account.Provider, *profile);
}

Task<> SignInProviderService::FillInProfile(SignInProvider provider, ProviderProfile profile) {
    // Both are sent and shown at once; their answers are only logged.
    std::optional<Task<>> name;
    // The model takes the name at once and keeps it even if the backend refuses; a name already
    // present is neither replaced nor sent.
    if (_player.DisplayName.Value().empty() && !profile.Name.empty()) {
        _player.DisplayName.Set(profile.Name);
        name = LogUpdate(provider, _backend.UpdateDisplayName(profile.Name), "Name updated");
    }
    if (_player.AvatarUrl.Value().empty() && !profile.PictureUrl.empty()) {
        _player.AvatarUrl.Set(profile.PictureUrl);
        co_await LogUpdate(provider, _backend.UpdateAvatarUrl(profile.PictureUrl), "Avatar updated");
    }
    // Awaited last, so the method ends only after both answers are in.
    if (name) co_await *name;
}

Task<> SignInProviderService::LogUpdate(SignInProvider provider, HostedTask<> update, std::string success) {
    const HostedResult<> result = co_await update;
    // The social network tells how each update went; the games platform tells only of a failure, with its whole report.
    if (provider != SignInProvider::Facebook) {
        if (!result) Log.Error(result.error().Report());
    } else if (result) Log.Debug(success);
    else Log.Error(result.error().ErrorMessage);
}

Task<> SignInProviderService::UpdateAppleIdName(std::string name) {
    if (name.empty()) co_return;
    // The backend goes first here: after a refusal the player keeps the old name.
    if (!co_await _backend.UpdateDisplayName(name)) co_return Log.Error("Failed to update Apple ID name");
    Log.Debug("Apple ID name updated");
    _player.DisplayName.Set(name);
}

} // namespace qd
