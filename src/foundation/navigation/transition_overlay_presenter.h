/*
 * Turns the model's two commands into one flag for the view: a start sets `blocking` and a finish
 * clears it, so starts aren't counted and one finish is enough.
 */
#pragma once

#include "foundation/navigation/transition_overlay_model.h"
#include "platform/engine/presenter.h"

namespace qd {

class TransitionOverlayPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(bool, blocking)

private:
    void OnCreate() override {
        _model->StartTransition.Subscribe(*this, [this] { _blocking = true; });
        _model->FinishTransition.Subscribe(*this, [this] { _blocking = false; });
    }

    Inject<TransitionOverlayModel> _model{this};
};

} // namespace qd
