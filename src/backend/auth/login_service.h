#pragma once

#include "app/navigation/core_navigation_model.h"
#include "backend/auth/session_starter.h"
#include "backend/auth/sign_in_provider_service.h"
#include "foundation/dialogs/dialog_window_service.h"
#include "foundation/toasts/toast_message_service.h"
#include "platform/services/sign_in/device.h"

namespace qd {

/// Signs the player in, by itself for one who has been here before, and links and switches accounts.
/// It tells the player of every failure.
class LoginService : public Owner {
public:
    LoginService(IHostedBackend& backend, ISignInProviders& providers, Device& device, SessionStarter& session,
                 SignInProviderService& profiles, GameBootModel& boot, UserDataModel& userData, PlayerModel& player,
                 GuestAccountLinkedModel& linked, CoreNavigationModel& navigation,
                 GamePreferencesRepository& preferences, ToastMessageService& toasts, DialogWindowService& dialogs,
                 Application& application)
        : _backend(backend), _providers(providers), _device(device), _session(session), _profiles(profiles),
          _boot(boot), _userData(userData), _player(player), _linked(linked), _navigation(navigation),
          _preferences(preferences), _toasts(toasts), _dialogs(dialogs), _application(application) {}

    void Initialize();
    void Dispose();

    /// These give false when the attempt failed or was cancelled.
    Task<bool> LogInAsGuest();
    Task<bool> LogInWithFacebook() { return LogInWith(SignInProvider::Facebook); }
    Task<bool> LogInWithGoogle() { return LogInWith(SignInProvider::Google); }
    Task<bool> LoginWithApple() { return LogInWith(SignInProvider::Apple); }
    /// The device's own sign-in, done once the session has started or the failure has been told.
    Task<> RequestAutoLogin() { co_await LogInAsGuest(); }

    Task<> LinkExistingGuestAccountWithFacebook() { return LinkExistingGuestAccountWith(SignInProvider::Facebook); }
    Task<> LinkExistingGuestAccountWithGoogle() { return LinkExistingGuestAccountWith(SignInProvider::Google); }
    Task<> LinkExistingGuestAccountWithApple() { return LinkExistingGuestAccountWith(SignInProvider::Apple); }

    /// Leads to the login page. The next start still signs in by itself.
    void LogOut();

private:
    Task<bool> LogInWith(SignInProvider provider);
    /// The code itself is a credential, and stays out of the log.
    Task<bool> LogInWithGamesPlatform(ProviderAccount account);
    Task<> ProceedWithAutologin();
    /// One timer at most, whose attempt the player may also ask for at once.
    void RetryAutologin();
    Task<bool> LogInWithAccount(ProviderAccount account, bool createAccount, bool isSwitch = false);
    Task<bool> StartSession(LoginResult login);
    Task<> LinkDevice();
    void ShowLoginFailure(const HostedError& error);
    void ShowUnreadableDevice();

    Task<> LinkExistingGuestAccountWith(SignInProvider provider);
    void ShowLinkFailure(const HostedError& error);
    void OfferSwitch(ProviderAccount account);
    Task<> SwitchAccounts(ProviderAccount account);

    IHostedBackend& _backend;
    ISignInProviders& _providers;
    Device& _device;
    SessionStarter& _session;
    SignInProviderService& _profiles;
    GameBootModel& _boot;
    UserDataModel& _userData;
    PlayerModel& _player;
    GuestAccountLinkedModel& _linked;
    CoreNavigationModel& _navigation;
    GamePreferencesRepository& _preferences;
    ToastMessageService& _toasts;
    DialogWindowService& _dialogs;
    Application& _application;
    DialogWindowPtr _dialogWindow;
    Owner _retryLoginTimer;
    bool _autologinPending = false;
};

} // namespace qd
