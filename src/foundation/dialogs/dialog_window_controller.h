/*
 * Holds the state of one dialog as observable properties and commands: Show fills it, the view
 * watches it and executes the commands, and Close ends it.
 */
#pragma once

#include "platform/runtime/property.h"

namespace qd {

struct DialogWindowModel {
    Property<bool> Active;
    Property<std::string> Title;
    Property<std::string> Description;
    Property<std::string> LeftActionLabel;
    Property<std::string> RightActionLabel;
    Property<bool> RightButtonVisible;
    Command<> LeftButtonAction;
    Command<> RightButtonAction;
};

/// One dialog. Each of its buttons acts at most once.
class DialogWindowController : public Owner {
public:
    // With autoClose false the dialog stays open after a press, and the caller has to call Close
    // itself.
    void Show(std::string title, std::string description, std::string leftButtonLabel, Action leftButtonAction,
              std::string rightButtonLabel, Action rightButtonAction, bool autoClose);
    // Changes only Active, so the texts remain readable while the dialog fades out.
    void Close() { Model.Active.Set(false); }

    DialogWindowModel Model;

private:
    void RunOnce(const Command<>& button, Action action, bool autoClose);
};

using DialogWindowPtr = std::shared_ptr<DialogWindowController>;

} // namespace qd
