/*
 * Creates dialogs, lists them for the view and drops each one some time after it closes.
 */
#include "foundation/dialogs/dialog_window_service.h"

namespace qd {

DialogWindowPtr DialogWindowService::ShowNew(std::string title, std::string description, std::string leftButtonLabel,
                                             Action leftButtonAction, std::string rightButtonLabel,
                                             Action rightButtonAction, bool autoClose) {
    const auto dialog = std::make_shared<DialogWindowController>();
    dialog->Show(std::move(title), std::move(description), std::move(leftButtonLabel), std::move(leftButtonAction),
                 std::move(rightButtonLabel), std::move(rightButtonAction), autoClose);
    // Subscribed after Show has set Active to true, so the state before showing cannot count as a
    // close.
    dialog->Model.Active.Where(std::logical_not()).First().Subscribe(*this, [this, dialog] {
        dialog->Release();
        // The closed dialog keeps its row for five more seconds, which leaves the view time to
        // fade it out.
        After(*this, 5s, [this, dialog] { _dialogs.Remove(dialog); });
    });
    _dialogs.Add(dialog);
    return dialog;
}

bool DialogWindowService::AreAnyDialogsOpen() const {
    // Checks Active instead of whether the list is empty, because closed dialogs linger in it.
    return std::ranges::any_of(_dialogs.Items(), [](const auto& dialog) { return dialog->Model.Active.Value(); });
}

} // namespace qd
