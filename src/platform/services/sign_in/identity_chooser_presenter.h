/*
 * Gives QML the state of the identity chooser and the two calls that end it.
 */
#pragma once

#include "platform/engine/presenter.h"
#include "platform/services/sign_in/local_sign_in_providers.h"

namespace qd {

class IdentityChooserPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(bool, active)
    QD_OUTPUT(QString, provider)

public:
    Q_INVOKABLE void choose(const QString& name);
    Q_INVOKABLE void cancel();

private:
    void OnCreate() override;

    // The class rather than `ISignInProviders`, which has neither `Asking` nor `Answer`.
    Inject<LocalSignInProviders> _providers{this};
};

} // namespace qd
