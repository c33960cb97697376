/*
 * Turns a failed backend call into a one-button dialog, with a title chosen by the kind of failure
 * and a text built from the caller's description. The error's own Message is not shown to the
 * player.
 */
#include "foundation/dialogs/backend_error_handler.h"

#include "foundation/dialogs/dialog_window_service.h"
#include "foundation/errors/backend_error.h"
#include "platform/engine/application.h"

namespace qd {

DialogWindowPtr BackendErrorHandler::HandleNonFatalError(const BackendError& backendError,
                                                         const std::string& description) {
    return _dialogs.ShowNew(GetTitle(backendError), GetDescription(backendError, description), "Close", [] {});
}

DialogWindowPtr BackendErrorHandler::HandleFatalError(const BackendError& backendError,
                                                      const std::string& description) {
    // The action captures this handler, so the handler must live for as long as the button can be
    // pressed.
    return _dialogs.ShowNew(GetTitle(backendError), GetDescription(backendError, description), "Exit",
                            [this] { _application.Quit(); });
}

std::string BackendErrorHandler::GetTitle(const BackendError& backendError) {
    return backendError.IsIOError ? "Network Error" : "Unexpected Error";
}

std::string BackendErrorHandler::GetDescription(const BackendError& backendError, const std::string& description) {
    const auto type = backendError.ErrorTypeAsString();
    // "Purchase failed" with type NotFound becomes "Purchase failed", a blank line, then "Error
    // Code: NotFound".
    return type ? description + "\n\nError Code: " + *type : description;
}

} // namespace qd
