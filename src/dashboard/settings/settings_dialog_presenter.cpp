/*
 * Binds the settings model to the outputs of the QML view, and turns the view's calls into model
 * commands, a clipboard copy or a page in the browser.
 */
#include "dashboard/settings/settings_dialog_presenter.h"

namespace qd {

void SettingsDialogPresenter::Initialize() {
    Bind(_playerId, _model->PlayerId);
    // Version 1.2.0, for example, is shown as v1.2.0.
    Bind(_appVersion, _model->AppVersion.Select([](const std::string& version) { return "v" + version; }));
    Bind(_language, _model->Language);
    Bind(_signedInWithFacebook, _model->SignedInWithFacebook);
    Bind(_signedInWithGoogle, _model->SignedInWithGoogle);
    Bind(_signedInWithApple, _model->SignedInWithApple);
    Bind(_googleSupported, _model->GoogleSignInSupported);
    Bind(_appleSupported, _model->AppleSignInSupported);
}

void SettingsDialogPresenter::dismiss() {
    Handle([this] { _model->Active.Set(false); });
}

void SettingsDialogPresenter::copyPlayerId() {
    Handle([this] {
        _application->CopyToClipboard(_model->PlayerId.Value());
        _toasts->ShowNew("Player ID copied to clipboard");
    });
}

void SettingsDialogPresenter::Request(Command<> SettingsDialogModel::* command) {
    // The member pointer picks the command on the injected model, so one wrapper serves every
    // button that sends a command.
    Handle([&] { ((*_model).*command).Execute(); });
}

void SettingsDialogPresenter::OpenWebPage(const std::string& path) {
    // The two parts are joined without a separator, so the path brings its own leading slash, as
    // /privacy-policy does.
    Handle([&] { _application->OpenUrl(_environment->WebsiteUrl + path); });
}

void SocialMediaButtonPresenter::openLink() {
    Handle([&] { _application->OpenUrl(_environment->WebsiteUrl + link().toStdString()); });
}

} // namespace qd
