/*
 * Connects the checkout's pending question to QML: an offer comes in through LocalCheckout, and a
 * press or the close chain sends the answer back.
 */
#pragma once

#include "foundation/presenters/close_button_model.h"
#include "platform/engine/presenter.h"
#include "platform/services/billing/local_checkout.h"

namespace qd {

class CheckoutSheetPresenter : public qd::Presenter, public ICloseButtonListener {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(bool, active)
    QD_OUTPUT(QString, title)
    QD_OUTPUT(QString, price)

public:
    Q_INVOKABLE void buy();
    Q_INVOKABLE void cancel();

private:
    void OnCreate() override;
    // The chain holds this presenter by pointer, so it has to leave even if an offer is still
    // open.
    void OnDestroy() override { _closeChain->Listeners.Remove(this); }
    void Close() override { _checkout->Answer(false); }

    Inject<LocalCheckout> _checkout{this};
    Inject<CloseButtonModel> _closeChain{this};
};

} // namespace qd
