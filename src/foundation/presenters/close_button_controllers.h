/*
 * Two controllers share one `CloseButtonModel`: one raises its `PressCommand` from the back key,
 * the other answers it by closing a listener. Neither reacts before its `Initialize`, and what
 * they refer to must outlive them.
 */
#pragma once

#include "foundation/presenters/close_button_model.h"

namespace qd {

class Application;
class DialogWindowService;

class CloseButtonController : public Owner {
public:
    explicit CloseButtonController(CloseButtonModel& model) : _model(model) {}
    void Initialize();

private:
    CloseButtonModel& _model;
};

/// The back key is a close button, except under a dialog.
class BackButtonController : public Owner {
public:
    BackButtonController(CloseButtonModel& model, DialogWindowService& dialogs, Application& application)
        : _model(model), _dialogs(dialogs), _application(application) {}
    void Initialize();

private:
    CloseButtonModel& _model;
    DialogWindowService& _dialogs;
    Application& _application;
};

} // namespace qd
