/*
 * Fills a dialog's model and arms its buttons, so that a press runs the caller's action and then,
 * if asked, closes the dialog.
 */
#include "foundation/dialogs/dialog_window_controller.h"

namespace qd {

void DialogWindowController::Show(std::string title, std::string description, std::string leftButtonLabel,
                                  Action leftButtonAction, std::string rightButtonLabel, Action rightButtonAction,
                                  bool autoClose) {
    Model.Active.Set(true);
    Model.Title.Set(std::move(title));
    Model.Description.Set(std::move(description));
    Model.LeftActionLabel.Set(std::move(leftButtonLabel));
    RunOnce(Model.LeftButtonAction, std::move(leftButtonAction), autoClose);

    // A label without an action, or an action without a label, hides the button, and the return
    // below leaves its command without a handler.
    Model.RightButtonVisible.Set(!rightButtonLabel.empty() && rightButtonAction);
    if (!Model.RightButtonVisible.Value()) return;
    Model.RightActionLabel.Set(std::move(rightButtonLabel));
    RunOnce(Model.RightButtonAction, std::move(rightButtonAction), autoClose);
}

void DialogWindowController::RunOnce(const Command<>& button, Action action, bool autoClose) {
    button.First().Subscribe(*this, [this, action = std::move(action), autoClose] {
        // An empty action is allowed, and the button then merely closes the dialog. The action
        // runs first because closing leads the service to release this controller.
        if (action) action();
        if (autoClose) Close();
    });
}

} // namespace qd
