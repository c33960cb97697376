/*
 * Declares the controller that stands between the settings dialog's model and the services that do
 * the work. As an Owner it holds the subscriptions that Initialize makes.
 */
#pragma once

#include "dashboard/settings/settings_dialog_model.h"

namespace qd {

class DialogWindowController;
class DialogWindowService;
class IPlayerBackendClient;
class LoginService;
class ToastMessageService;
struct AuthModel;
struct LanguagesModel;
struct LoginConfig;
struct PlayerModel;

class SettingsDialogController : public Owner {
public:
    SettingsDialogController(SettingsDialogModel& model, PlayerModel& player, AuthModel& auth,
                             LanguagesModel& languages, const LoginConfig& loginConfig, LoginService& login,
                             IPlayerBackendClient& backend, DialogWindowService& dialogs, ToastMessageService& toasts)
        : _model(model), _player(player), _auth(auth), _languages(languages), _loginConfig(loginConfig), _login(login),
          _backend(backend), _dialogs(dialogs), _toasts(toasts) {}

    // Call it once: a second call would subscribe to each command again, and one press would then
    // run its action twice.
    void Initialize();

private:
    void HandleDeleteAccount();
    // Started by the confirmation's Delete button; it resumes on this object once the backend has
    // answered.
    Task<> ProceedDeleteAccount();

    // These references own nothing, so what is passed in must outlive the controller.
    SettingsDialogModel& _model;
    PlayerModel& _player;
    AuthModel& _auth;
    LanguagesModel& _languages;
    const LoginConfig& _loginConfig;
    LoginService& _login;
    IPlayerBackendClient& _backend;
    DialogWindowService& _dialogs;
    ToastMessageService& _toasts;
    /// The confirmation shown last.
    std::shared_ptr<DialogWindowController> _dialogWindow;
};

} // namespace qd
