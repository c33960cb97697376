#include "backend/auth/login_service.h"

#include <QtGlobal>

#include "foundation/logging/logger.h"
#include "foundation/text/localization.h"
#include "platform/engine/application.h"

namespace qd {
namespace {

using Localization::GetTranslation;

const Logger Log = Logging::GetLog("Login");

constexpr Seconds RetryDelay = 3s;

/// Asked for with every login.
constexpr PlayerCombinedInfoRequest AccountInformation{.GetUserAccountInfo = true,
                                                       .GetUserData = true,
                                                       .GetPlayerProfile = true,
                                                       .GetUserVirtualCurrency = true,
                                                       .GetUserInventory = true,
                                                       .ShowCreated = true};

#ifdef Q_OS_IOS
constexpr AccountKind DeviceKind = AccountKind::IosDevice;
#else
constexpr AccountKind DeviceKind = AccountKind::AndroidDevice;
#endif

AccountCredential CredentialOf(const ProviderAccount& account) {
    switch (account.Provider) {
    case SignInProvider::Facebook: return {AccountKind::Facebook, account.Credential};
    case SignInProvider::Google: return {AccountKind::Google, account.Credential};
    case SignInProvider::Apple: return {AccountKind::Apple, account.Credential};
    }
    std::unreachable();
}

} // namespace

void LoginService::Initialize() {
    _boot.GamingServicesInitialized.WhereTrue().First().Subscribe(*this, [this] {
        if (_preferences.CachedPlayer.Value().empty())
            _navigation.Navigate.Execute(CoreNavigationTrigger::LoginPageRequested);
        else ProceedWithAutologin();
    });
    _boot.RetryNow.Where([this](Unit) { return _autologinPending; }).Subscribe(*this, [this] {
        _boot.ServerUnreachable.Set(false);
        ProceedWithAutologin();
    });
}

void LoginService::Dispose() {
    _retryLoginTimer.Release();
    if (_dialogWindow) _dialogWindow->Close();
}

Task<bool> LoginService::LogInAsGuest() {
    // A damaged id would sign in to a new, empty account in place of the player's own.
    if (!_device.IsReadable()) {
        ShowUnreadableDevice();
        co_return false;
    }
    const auto login = co_await _backend.Login({DeviceKind, _device.Id()}, true, AccountInformation);
    if (!login) {
        ShowLoginFailure(login.error());
        co_return false;
    }
    if (!co_await StartSession(*login)) co_return false;
    // A social session left by a log-out is another account's: its profile would mark this guest as linked to it.
    if (const auto account = _providers.Session(); account && account->Provider == SignInProvider::Google)
        co_await _profiles.UpdateUserInfo(*account);
    co_return true;
}

Task<bool> LoginService::LogInWith(SignInProvider provider) {
    const auto account = co_await _providers.SignIn(provider);
    if (!account) co_return false;
    if (provider == SignInProvider::Facebook) {
        Log.Debug("The social network's login succeeded");
        _backend.ForgetAllCredentials();
    }
    if (provider == SignInProvider::Google) co_return co_await LogInWithGamesPlatform(*account);
    co_return co_await LogInWithAccount(*account, true);
}

Task<bool> LoginService::LogInWithGamesPlatform(ProviderAccount account) {
    Log.Debug("A server auth code arrived");
    co_return co_await LogInWithAccount(std::move(account), true);
}

void LoginService::LogOut() {
    _retryLoginTimer.Release();
    _autologinPending = false;
    _backend.ForgetAllCredentials();
    _userData.LoggedIn.Set(false);
    _navigation.Navigate.Execute(CoreNavigationTrigger::LoginPageRequested);
}

Task<> LoginService::ProceedWithAutologin() {
    const auto account = _providers.Session();
    const bool isSocial = account && account->Provider == SignInProvider::Facebook;
    _retryLoginTimer.Release();
    _autologinPending = false;
    if (co_await (isSocial ? LogInWithAccount(*account, false) : LogInAsGuest())) co_return;
    // Its dialog tries again when the player asks.
    if (!_device.IsReadable()) co_return;
    RetryAutologin();
}

void LoginService::RetryAutologin() {
    _retryLoginTimer.Release();
    _autologinPending = true;
    After(_retryLoginTimer, RetryDelay, [this] { ProceedWithAutologin(); });
}

Task<bool> LoginService::LogInWithAccount(ProviderAccount account, bool createAccount, bool isSwitch) {
    const auto login = co_await _backend.Login(CredentialOf(account), createAccount, AccountInformation);
    if (!login) {
        // The retry must not ask for ever after an account that is gone.
        if (login.error().ErrorCode != HostedError::ServiceUnavailable) _providers.SetSession(std::nullopt);
        ShowLoginFailure(login.error());
        co_return false;
    }

    _providers.SetSession(account);
    const bool isSocial = account.Provider == SignInProvider::Facebook;
    if (!isSocial) _player.RewardsLoaded.Set(false);
    const UserAccountInfo& known = login->InfoResultPayload.AccountInfo;
    const bool knowsDevice = known.AndroidDeviceId == _device.Id() || known.IosDeviceId == _device.Id();
    // Only a social sign-in leaves out a device that the account already holds.
    if (!isSocial || isSwitch || !knowsDevice) LinkDevice();
    if (!co_await StartSession(*login)) co_return false;
    // Only now does the player model say whether the account has a name of its own.
    co_await _profiles.UpdateUserInfo(account);
    co_return true;
}

Task<bool> LoginService::StartSession(LoginResult login) {
    const auto started = co_await _session.Start(std::move(login));
    // Raised, the error would end the game with a crash report over a lost connection; told, it can be tried again.
    if (!started) {
        Log.Error(started.error());
        _toasts.ShowNew(started.error());
    }
    _boot.ServerUnreachable.Set(false);
    co_return started.has_value();
}

Task<> LoginService::LinkDevice() {
    if (!_device.IsReadable()) co_return;
    if (const auto linked = co_await _backend.Link({DeviceKind, _device.Id()}, true); !linked) {
        Log.Error(linked.error().ErrorMessage);
        ShowLinkFailure(linked.error());
    }
}

void LoginService::ShowUnreadableDevice() {
    Log.Error("The profile's device id cannot be read");
    if (_dialogWindow) _dialogWindow->Close();
    _dialogWindow = _dialogs.ShowNew(
        GetTranslation("DeviceIdUnreadableTitle"), GetTranslation("DeviceIdUnreadableSubtitle"),
        GetTranslation("launch/tryAgain"),
        [this] {
            _device.Reload();
            ProceedWithAutologin();
        },
        GetTranslation("launch/quit"), [this] { _application.Quit(); });
}

void LoginService::ShowLoginFailure(const HostedError& error) {
    // Beside the toast, the loading screen says so in plain words and offers to try again at once.
    _boot.ServerUnreachable.Set(error.ErrorCode == HostedError::ServiceUnavailable ||
                                error.Error == "UnreadableAnswer");
    if (error.ErrorCode == HostedError::ServiceUnavailable) {
        _toasts.ShowNew(GetTranslation("No internet connection"));
        return;
    }
    Log.Error(error.Report());
    _toasts.ShowNew(error.Report());
}

Task<> LoginService::LinkExistingGuestAccountWith(SignInProvider provider) {
    const auto account = co_await _providers.SignIn(provider);
    if (!account) co_return;
    if (const auto linked = co_await _backend.Link(CredentialOf(*account), false); !linked) {
        if (provider == SignInProvider::Facebook && linked.error().ErrorCode == HostedError::AlreadyLinked)
            co_return OfferSwitch(*account);
        if (provider == SignInProvider::Facebook) Log.Error(linked.error().ErrorMessage);
        if (provider == SignInProvider::Google) Log.Error("Failed to link account");
        co_return ShowLinkFailure(linked.error());
    }

    const auto toldLinked = [this] { _toasts.ShowNew(GetTranslation("Account linked successfully")); };
    if (provider == SignInProvider::Google) {
        auto signIn = LogInWithGamesPlatform(*account);
        toldLinked();
        co_await signIn;
        co_return;
    }
    _providers.SetSession(account);
    // Left false until the next sign-in, the settings would offer to link the account that was just linked.
    if (provider == SignInProvider::Apple) _player.AppleLoggedIn.Set(true);
    if (provider == SignInProvider::Facebook) {
        Log.Debug("The account is linked with the social network");
        _player.RewardsLoaded.Set(false);
        // The name first: those who hear of the link load the profile and the boards again, and showed the old name.
        auto update = _profiles.UpdateUserInfo(*account);
        toldLinked();
        co_await update;
        _linked.AccountLinked.Execute();
        co_return;
    }
    co_await _profiles.UpdateUserInfo(*account);
    toldLinked();
    _linked.AccountLinked.Execute();
}

void LoginService::ShowLinkFailure(const HostedError& error) {
    _toasts.ShowNew(GetTranslation("Failed to link account") + " " + error.ErrorMessage);
}

void LoginService::OfferSwitch(ProviderAccount account) {
    _dialogWindow = _dialogs.ShowNew(
        GetTranslation("WindowFacebookAlreadyLinkedTitle"), GetTranslation("WindowFacebookAlreadyLinkedSubtitle"),
        GetTranslation("Switch accounts"), [this, account] { SwitchAccounts(account); }, GetTranslation("CANCEL"),
        [this] { _dialogWindow->Close(); });
}

Task<> LoginService::SwitchAccounts(ProviderAccount account) {
    _player.DisplayName.Set("");
    _player.AvatarUrl.Set("");
    _preferences.CachedPlayer.Set("");
    _player.RewardsLoaded.Set(false);
    _backend.ForgetAllCredentials();
    if (co_await LogInWithAccount(account, false, true)) _linked.AccountLinked.Execute();
    // The old session is gone, and the game cannot go on without one.
    else RetryAutologin();
}

} // namespace qd
