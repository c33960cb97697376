#pragma once

#include "foundation/dialogs/dialog_window_controller.h"
#include "platform/runtime/collection.h"

namespace qd {

/// Modal messages with one or two buttons. They are never queued or merged.
class DialogWindowService : public Owner {
public:
    /// The right button needs both a label and an action. A dialog outlives scenes: a caller whose actions use it
    /// closes the dialog when it ends, and a closed dialog runs no action.
    DialogWindowPtr ShowNew(std::string title, std::string description, std::string leftButtonLabel,
                            Action leftButtonAction = {}, std::string rightButtonLabel = {},
                            Action rightButtonAction = {}, bool autoClose = true);

    bool AreAnyDialogsOpen() const;

    /// In opening order, with those that are still fading out.
    const Collection<DialogWindowPtr>& Dialogs() const { return _dialogs; }

private:
    Collection<DialogWindowPtr> _dialogs;
};

} // namespace qd
