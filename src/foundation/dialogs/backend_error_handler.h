#pragma once

#include "foundation/dialogs/dialog_window_controller.h"

namespace qd {

class Application;
class DialogWindowService;
struct BackendError;

/// Tells the player of a backend call that failed, in a dialog whose texts are fixed English.
class BackendErrorHandler {
public:
    BackendErrorHandler(DialogWindowService& dialogs, Application& application)
        : _dialogs(dialogs), _application(application) {}

    /// Closes with "Close".
    DialogWindowPtr HandleNonFatalError(const BackendError& backendError, const std::string& description);
    /// "Exit" quits the game.
    DialogWindowPtr HandleFatalError(const BackendError& backendError, const std::string& description);

    /// "Network Error" when no answer came, else "Unexpected Error".
    static std::string GetTitle(const BackendError& backendError);
    /// The description, and the error's type after it when it has one.
    static std::string GetDescription(const BackendError& backendError, const std::string& description);

private:
    DialogWindowService& _dialogs;
    Application& _application;
};

} // namespace qd
