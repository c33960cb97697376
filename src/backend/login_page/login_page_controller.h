#pragma once

#include "backend/auth/login_service.h"
#include "backend/login_page/login_page_model.h"
#include "domain/config/config_records.h"

namespace qd {

class LoginPageController : public Owner {
public:
    LoginPageController(LoginPageModel& model, TermsOfUseDialogModel& terms, LoginService& login, const AuthModel& auth,
                        const LoginConfig& config)
        : _model(model), _terms(terms), _login(login), _auth(auth), _config(config) {}

    void Initialize();
    /// The remote configuration may arrive after the page is up, and does not announce itself.
    void Tick();

private:
    using SignInRoute = Task<bool> (LoginService::*)();

    Task<> SignIn(Property<bool>& inProgress, SignInRoute signIn);

    LoginPageModel& _model;
    TermsOfUseDialogModel& _terms;
    LoginService& _login;
    const AuthModel& _auth;
    const LoginConfig& _config;
};

} // namespace qd
