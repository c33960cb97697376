#include "foundation/toasts/toast_message_service.h"

namespace qd {

ToastMessagePtr ToastMessageService::ShowNew(std::string message, float timeToLive) {
    const auto toast = std::make_shared<ToastMessageModel>();
    toast->Message.Set(std::move(message));
    toast->TimeToLive.Set(timeToLive);
    toast->Kill.First().Subscribe(*this, [this, toast] { _toasts.Remove(toast); });
    _toasts.Add(toast);
    return toast;
}

void ToastMessageService::ShowUnlessShown(std::string message, float timeToLive) {
    DateTime& shownUntil = _shownUntil[message];
    if (Time::UtcNow() < shownUntil) return;
    shownUntil = AddSeconds(Time::UtcNow(), timeToLive);
    ShowNew(std::move(message), timeToLive);
}

} // namespace qd
