/*
 * Offers the view the explanation and reason of a failed launch, with one invokable for each way
 * to go on.
 */
#pragma once

#include "app/launch/launch_failure_model.h"
#include "platform/engine/presenter.h"

namespace qd {

class Application;

class LaunchFailurePresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(QString, explanationTerm)
    QD_OUTPUT(QString, reason)
    QD_OUTPUT(bool, canStartAfresh)

public:
    // Trying again quits the application too: the three calls differ only in the choice they leave
    // in the model.
    Q_INVOKABLE void tryAgain() { Choose(LaunchChoice::TryAgain); }
    Q_INVOKABLE void startAfresh() { Choose(LaunchChoice::StartAfresh); }
    Q_INVOKABLE void quit() { Choose(LaunchChoice::Quit); }

private:
    void OnCreate() override;
    void Choose(LaunchChoice choice);

    Inject<LaunchFailureModel> _model{this};
    Inject<Application> _application{this};
};

} // namespace qd
