/*
 * The state and commands that the settings dialog's two sides share: the controller fills the
 * properties and answers the commands, while the presenter shows the properties and executes the
 * commands.
 */
#pragma once

#include "foundation/presenters/ui_models.h"

namespace qd {

struct SettingsDialogModel : UIDialogModel {
    Property<std::string> PlayerId;
    Property<std::string> AppVersion;
    Property<bool> SignedInWithApple;
    Property<bool> SignedInWithGoogle;
    Property<bool> SignedInWithFacebook;
    Property<std::string> Language;
    Property<bool> AppleSignInSupported;
    Property<bool> GoogleSignInSupported;

    Command<> SignInWithFacebook;
    Command<> SignInWithApple;
    Command<> SignInWithGoogle;
    Command<> DeleteAccount;
    Command<> ChangeOfLanguageRequested;
};

} // namespace qd
