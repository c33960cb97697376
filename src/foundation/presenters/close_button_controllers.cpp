/*
 * Sends the back key through the same `PressCommand` as the close buttons, so both reach only the
 * listener added last; with no listeners a press does nothing.
 */
#include "foundation/presenters/close_button_controllers.h"

#include "foundation/dialogs/dialog_window_service.h"
#include "platform/engine/application.h"

namespace qd {

void CloseButtonController::Initialize() {
    _model.PressCommand.Subscribe(*this, [this] {
        if (const auto& listeners = _model.Listeners.Items(); !listeners.empty()) listeners.back()->Close();
    });
}

void BackButtonController::Initialize() {
    _application.BackPressed.Subscribe(*this, [this] {
        if (!_dialogs.AreAnyDialogsOpen()) _model.PressCommand.Execute();
    });
}

} // namespace qd
