/*
 * Fills a toast and lists it until its Kill command runs.
 */
#include "foundation/toasts/toast_message_service.h"

namespace qd {

ToastMessagePtr ToastMessageService::ShowNew(std::string message, float timeToLive) {
    const auto toast = std::make_shared<ToastMessageModel>();
    toast->Message.Set(std::move(message));
    toast->TimeToLive.Set(timeToLive);
    toast->Kill.First().Subscribe(*this, [this, toast] { _toasts.Remove(toast); });
    // Added last, so whoever watches the list finds the toast filled and its Kill connected.
    _toasts.Add(toast);
    return toast;
}

} // namespace qd
