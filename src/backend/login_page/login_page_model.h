/*
 * Holds the login page's observable state and button commands: LoginPageController reacts to the
 * commands and sets the flags, and LoginPagePresenter shows them.
 */
#pragma once

#include "foundation/presenters/ui_models.h"

namespace qd {

struct LoginPageModel : PageModel {
    // Covers all four routes: while it is true, the controller ignores further sign-ins.
    Property<bool> LoginInProgress;
    Command<> ContinueAsGuest;
    Property<bool> GuestLoginInProgress;
    Command<> SignInWithFacebook;
    Property<bool> FacebookLoginInProgress;
    Command<> SignInWithGoogle;
    Property<bool> GoogleLoginInProgress;
    Property<bool> GoogleLoginSupported;
    Property<bool> AppleLoginSupported;
    Command<> SignInWithApple;
    Property<bool> AppleLoginInProgress;
};

struct TermsOfUseDialogModel : UIDialogModel {};

} // namespace qd
