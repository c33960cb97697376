/*
 * Mirrors one dialog's model into QML outputs and passes button presses back as commands, leaving
 * it to the controller to decide what a press does.
 */
#include "foundation/dialogs/dialog_presenters.h"

namespace qd {

void DialogWindowPresenter::OnCreate() {
    Bind(_title, Model().Title);
    Bind(_description, Model().Description);
    Bind(_leftLabel, Model().LeftActionLabel);
    Bind(_rightLabel, Model().RightActionLabel);
    Bind(_rightButtonVisible, Model().RightButtonVisible);
    Bind(_active, Model().Active);
}

void DialogWindowPresenter::pressLeft() {
    Handle([this] { Model().LeftButtonAction.Execute(); });
}

void DialogWindowPresenter::pressRight() {
    Handle([this] { Model().RightButtonAction.Execute(); });
}

} // namespace qd
