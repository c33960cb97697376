/*
 * Presents a local sign-in question to QML and sends back either the chosen name or, through
 * `Close`, a refusal.
 */
#pragma once

#include "foundation/presenters/close_button_model.h"
#include "platform/engine/presenter.h"
#include "platform/services/sign_in/local_sign_in_providers.h"

namespace qd {

class IdentityChooserPresenter : public qd::Presenter, public ICloseButtonListener {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(bool, active)
    QD_OUTPUT(QString, provider)

public:
    Q_INVOKABLE void choose(const QString& name);
    Q_INVOKABLE void cancel();

private:
    void OnCreate() override;
    // Leaves the chain even when the view ends in mid-question, since the chain was given `this`.
    void OnDestroy() override { _closeChain->Listeners.Remove(this); }
    void Close() override { _providers->Answer(std::nullopt); }

    Inject<LocalSignInProviders> _providers{this};
    Inject<CloseButtonModel> _closeChain{this};
};

} // namespace qd
