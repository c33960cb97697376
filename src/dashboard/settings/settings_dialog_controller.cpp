/*
 * Fills the settings dialog's model from the player, sign-in and language models, and turns the
 * commands that come back through it into service calls. Initialize wires both directions, with
 * subscriptions owned by this controller. Deleting the account takes two steps: a confirmation
 * dialog, then a backend request whose success leads to a toast and a logout.
 */
#include "dashboard/settings/settings_dialog_controller.h"

#include <fmt/format.h>

#include "app/languages/languages_model.h"
#include "backend/auth/auth_models.h"
#include "backend/auth/login_service.h"
#include "domain/backend/backend_clients.h"
#include "domain/config/config_records.h"
#include "domain/player/player_model.h"
#include "foundation/build_info/build_meta_data.h"
#include "foundation/dialogs/dialog_window_service.h"
#include "foundation/text/localization.h"
#include "foundation/toasts/toast_message_service.h"
#include "platform/runtime/console.h"

namespace qd {

using Localization::GetTranslation;

void SettingsDialogController::Initialize() {
    _model.AppVersion.Set(BuildMetaData::Instance().Version);
    _languages.CurrentAppLanguage.Mirror(*this, _model.Language);
    _model.ChangeOfLanguageRequested.Subscribe(*this, [this] { _languages.RequestLanguageChange.Execute(); });
    _player.FacebookLoggedIn.Mirror(*this, _model.SignedInWithFacebook);
    _player.AppleLoggedIn.Mirror(*this, _model.SignedInWithApple);
    _player.GoogleLoggedIn.Mirror(*this, _model.SignedInWithGoogle);
    _player.PlayerId.Mirror(*this, _model.PlayerId);
    _auth.AppleLoginSupported.Mirror(*this, _model.AppleSignInSupported);
    // The filter asks the config about each value as it arrives. While the config has Google login
    // turned off nothing passes, so the model keeps the value it had.
    _auth.GoogleLoginSupported.Where([this] { return _loginConfig.GoogleLoginEnabled; })
        .Mirror(*this, _model.GoogleSignInSupported);

    _model.SignInWithFacebook.Subscribe(*this, [this] { _login.LinkExistingGuestAccountWithFacebook(); });
    _model.DeleteAccount.Subscribe(*this, &SettingsDialogController::HandleDeleteAccount);
    _model.SignInWithApple.Subscribe(*this, [this] { _login.LinkExistingGuestAccountWithApple(); });
    _model.SignInWithGoogle.Subscribe(*this, [this] { _login.LinkExistingGuestAccountWithGoogle(); });
    // Its button would call into this controller.
    OnRelease([this] {
        if (_dialogWindow) _dialogWindow->Close();
    });
}

void SettingsDialogController::HandleDeleteAccount() {
    // The handle is kept for the release step in Initialize, which closes a dialog that is still
    // open. Cancelling runs an empty action and leaves the account as it is.
    _dialogWindow = _dialogs.ShowNew(
        GetTranslation("WindowDeleteAccountTitle"), GetTranslation("WindowDeleteAccountSubtitle"),
        GetTranslation("Delete"), [this] { ProceedDeleteAccount(); }, GetTranslation("CANCEL"), [] {});
}

Task<> SettingsDialogController::ProceedDeleteAccount() {
    const auto result = co_await _backend.DeleteAccount();
    // The logout comes only after the backend has confirmed the deletion, so after a failure the
    // player stays logged in.
    if (!result) {
        Console::Write(LogType::Error, fmt::format("Error while deliting account {}", result.error()));
        co_return;
    }
    _toasts.ShowNew(GetTranslation("Account deleted"));
    _login.LogOut();
}

} // namespace qd
