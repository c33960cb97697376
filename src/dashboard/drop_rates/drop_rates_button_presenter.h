/*
 * Lets QML ask for the drop rates by executing the model's command, to which
 * DropRatesButtonController subscribes.
 */
#pragma once

#include "dashboard/drop_rates/drop_rates_button_controller.h"
#include "platform/engine/presenter.h"

namespace qd {

class DropRatesButtonPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void requestDropRates() {
        Handle([&] { _model->RequestDropRates.Execute(); });
    }

private:
    Inject<DropRatesButtonModel> _model{this};
};

} // namespace qd
