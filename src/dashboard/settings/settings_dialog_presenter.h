/*
 * Declares the presenter of the settings dialog and that of a button that opens a page of the web
 * site. The first shows the dialog's model as outputs and sends most of the view's calls through
 * Request to a command of that model, where SettingsDialogController picks them up. The second has
 * no model and joins its link to the environment's site address.
 */
#pragma once

#include "app/environment/environment_setup_data.h"
#include "dashboard/settings/settings_dialog_model.h"
#include "foundation/presenters/ui_presenters.h"
#include "foundation/toasts/toast_message_service.h"
#include "platform/engine/application.h"

namespace qd {

class SettingsDialogPresenter : public qd::UIWidgetPresenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(QString, playerId)
    /// "v" and the application's version
    QD_OUTPUT(QString, appVersion)
    QD_OUTPUT(QString, language)
    QD_OUTPUT(bool, signedInWithFacebook)
    QD_OUTPUT(bool, signedInWithGoogle)
    QD_OUTPUT(bool, signedInWithApple)
    QD_OUTPUT(bool, googleSupported)
    QD_OUTPUT(bool, appleSupported)

public:
    Q_INVOKABLE void dismiss();
    // The sign-in calls only execute a command. The matching output changes later, once the player
    // model reports the login and the controller mirrors it.
    Q_INVOKABLE void signInWithFacebook() { Request(&SettingsDialogModel::SignInWithFacebook); }
    Q_INVOKABLE void signInWithGoogle() { Request(&SettingsDialogModel::SignInWithGoogle); }
    Q_INVOKABLE void signInWithApple() { Request(&SettingsDialogModel::SignInWithApple); }
    Q_INVOKABLE void deleteAccount() { Request(&SettingsDialogModel::DeleteAccount); }
    Q_INVOKABLE void changeLanguage() { Request(&SettingsDialogModel::ChangeOfLanguageRequested); }
    Q_INVOKABLE void openPrivacyPolicy() { OpenWebPage("/privacy-policy"); }
    Q_INVOKABLE void openTermsOfService() { OpenWebPage("/terms-and-conditions"); }
    Q_INVOKABLE void copyPlayerId();

private:
    UIWidgetModel& Model() override { return *_model; }
    void Initialize() override;
    // Takes a pointer to a member of the model, which names a command without needing an instance;
    // it is applied to the injected model at the call.
    void Request(Command<> SettingsDialogModel::* command);
    void OpenWebPage(const std::string& path);

    Inject<SettingsDialogModel> _model{this};
    Inject<ToastMessageService> _toasts{this};
    Inject<Application> _application{this};
    Inject<EnvironmentSetupData> _environment{this};
};

/// Opens a fixed page of the game's web site, such as its community, in the system browser.
class SocialMediaButtonPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    /// The page's path on the web site.
    QD_INPUT(QString, link)

public:
    // Reads the link at the press, so a changed link counts from the next press on.
    Q_INVOKABLE void openLink();

private:
    Inject<Application> _application{this};
    Inject<EnvironmentSetupData> _environment{this};
};

} // namespace qd
