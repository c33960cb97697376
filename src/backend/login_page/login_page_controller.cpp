#include "backend/login_page/login_page_controller.h"

namespace qd {

void LoginPageController::Initialize() {
    const auto offer = [this](const Command<>& button, Property<bool>& inProgress, SignInRoute signIn) {
        button.Subscribe(*this, [this, &inProgress, signIn] { SignIn(inProgress, signIn); });
    };
    offer(_model.ContinueAsGuest, _model.GuestLoginInProgress, &LoginService::LogInAsGuest);
    offer(_model.SignInWithFacebook, _model.FacebookLoginInProgress, &LoginService::LogInWithFacebook);
    offer(_model.SignInWithApple, _model.AppleLoginInProgress, &LoginService::LoginWithApple);
    offer(_model.SignInWithGoogle, _model.GoogleLoginInProgress, &LoginService::LogInWithGoogle);
    _auth.AppleLoginSupported.Subscribe(*this, [this](bool supported) { _model.AppleLoginSupported.Set(supported); });
    _auth.GoogleLoginSupported.Subscribe(
        *this, [this](bool supported) { _model.GoogleLoginSupported.Set(supported && _config.GoogleLoginEnabled); });

    _terms.Active.Set(true);
    _model.Active.Set(true);
}

void LoginPageController::Tick() {
    // The remote configuration may arrive after the page was set up.
    if (_config.GoogleLoginEnabled && !_model.GoogleLoginSupported.Value() && _auth.GoogleLoginSupported.Value())
        _model.GoogleLoginSupported.Set(true);
}

Task<> LoginPageController::SignIn(Property<bool>& inProgress, SignInRoute signIn) {
    if (_model.LoginInProgress.Value()) co_return;
    _model.LoginInProgress.Set(true);
    inProgress.Set(true);
    // After a success the button keeps waiting, until the scene goes.
    if (co_await (_login.*signIn)()) co_return;
    // Every failure frees the page: a provider's button left waiting after the backend refused it was dead.
    _model.LoginInProgress.Set(false);
    inProgress.Set(false);
}

} // namespace qd
