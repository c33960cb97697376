#pragma once

#include "foundation/dialogs/dialog_window_service.h"

namespace qd {

class Application;
struct EnvironmentSetupData;

struct DropRatesButtonModel {
    Command<> RequestDropRates;
};

/// Offers to open the web page that lists the drop rates.
class DropRatesButtonController : public Owner {
public:
    DropRatesButtonController(DropRatesButtonModel& model, DialogWindowService& dialogs, Application& application,
                              const EnvironmentSetupData& environment)
        : _model(model), _dialogs(dialogs), _application(application), _environment(environment) {}

    void Initialize();

private:
    void ShowDialog();

    DropRatesButtonModel& _model;
    DialogWindowService& _dialogs;
    Application& _application;
    const EnvironmentSetupData& _environment;
    /// The dialog opened last, which the cancel button closes.
    DialogWindowPtr _dialogWindow;
};

} // namespace qd
