#pragma once

#include "foundation/presenters/close_button_model.h"
#include "platform/engine/presenter.h"

namespace qd {

/// While enabled it takes the back key, which on the home page would otherwise quit the game under an open popup.
class BackKeyPresenter : public qd::Presenter, public ICloseButtonListener {
    Q_OBJECT
    QML_ELEMENT

Q_SIGNALS:
    void pressed();

private:
    void OnEnable() override { _closeChain->Listeners.Add(this); }
    void OnDisable() override { _closeChain->Listeners.Remove(this); }
    void Close() override { Q_EMIT pressed(); }

    Inject<CloseButtonModel> _closeChain{this};
};

} // namespace qd
