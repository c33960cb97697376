/*
 * Connects the login screen to QML: a page with four ways to sign in, a terms-of-use popup and a
 * slideshow of cards. State goes out through the `QD_OUTPUT` values, and user actions come in
 * through the `Q_INVOKABLE` methods of the page and the popup. Both hand their injected model to
 * the base class through `Model()`, while the slideshow has outputs only and takes no calls from
 * QML.
 */
#pragma once

#include "app/environment/environment_setup_data.h"
#include "backend/login_page/login_page_model.h"
#include "domain/cards/card_configurations.h"
#include "foundation/presenters/ui_presenters.h"
#include "platform/engine/application.h"
#include "platform/runtime/random.h"

namespace qd {

// Each of the four ways in has a loading flag of its own, so QML can mark the one in progress.
// Only Google and Apple also have a supported flag; guest and Facebook offer QML nothing to hide
// them by.
class LoginPagePresenter : public qd::PagePresenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(bool, guestLoading)
    QD_OUTPUT(bool, facebookLoading)
    QD_OUTPUT(bool, googleLoading)
    QD_OUTPUT(bool, appleLoading)
    QD_OUTPUT(bool, googleSupported)
    QD_OUTPUT(bool, appleSupported)

public:
    Q_INVOKABLE void continueAsGuest();
    Q_INVOKABLE void signInWithFacebook();
    Q_INVOKABLE void signInWithGoogle();
    Q_INVOKABLE void signInWithApple();

private:
    PageModel& Model() override { return *_model; }
    std::string AnalyticsPageName() const override { return "Login"; }
    void Initialize() override;
    void Close() override;

    Inject<LoginPageModel> _model{this};
    Inject<Application> _application{this};
};

// `Close` does nothing here, so code that closes popups through it leaves this one open.
class TermsOfUsePopupPresenter : public qd::UIPopupPresenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(QString, title)
    QD_OUTPUT(QString, description)
    QD_OUTPUT(QString, confirmLabel)
    QD_OUTPUT(bool, leaving)

public:
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void openTerms();

private:
    UIWidgetModel& Model() override { return *_model; }
    std::string AnalyticsPageName() const override { return "TermsOfUseDialog"; }
    void UpdateTexts() override;
    /// Only the confirm button dismisses the terms.
    void Close() override {}

    Inject<TermsOfUseDialogModel> _model{this};
    Inject<EnvironmentSetupData> _environment{this};
    Inject<Application> _application{this};
};

class BackgroundSlideshowPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    /// Each is a list of three cards, the left, the right and the middle one, with `name`, `rarity` and `portrait`.
    QD_OUTPUT(QVariantList, slides)
    QD_OUTPUT(int, current)

private:
    void OnCreate() override;

    Inject<CardConfigurations> _cards{this};
    Inject<Random> _random{this};
};

} // namespace qd
