/*
 * Declares the presenters that QML uses for the splash screen and the required update page.
 * Outputs carry state from the injected models to QML, and the invokable methods carry presses
 * back.
 */
#pragma once

#include "app/environment/environment_setup_data.h"
#include "app/languages/languages_model.h"
#include "app/navigation/core_navigation_model.h"
#include "domain/session/user_session_model.h"
#include "platform/engine/application.h"
#include "platform/engine/presenter.h"

namespace qd {

class SplashPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(bool, shown)
    QD_OUTPUT(bool, unreachable)
    /// Until the saved language is applied, the texts are in the device's.
    QD_OUTPUT(bool, languageApplied)

public:
    // Only raises a command. The boot controller ignores it while an attempt is running or once
    // the gaming services are initialized, so repeated presses do no harm.
    Q_INVOKABLE void retry();

private:
    void OnCreate() override;

    Inject<CoreNavigationModel> _navigation{this};
    Inject<GameBootModel> _boot{this};
    Inject<LanguagesModel> _languages{this};
};

class RequiredUpdatePresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void openStorePage();

private:
    Inject<Application> _application{this};
    Inject<EnvironmentSetupData> _environment{this};
};

} // namespace qd
