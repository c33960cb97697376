/*
 * Shows the service's toasts as rows, and lets each toast's presenter time its end.
 */
#include "foundation/toasts/toast_presenters.h"

namespace qd {

void ToastListPresenter::OnCreate() {
    Bind(_toasts, _service->Toasts());
}

void ToastMessagePresenter::OnCreate() {
    const auto toast = _toast.Value().value<ToastMessagePtr>();
    Bind(_message, toast->Message);
    toast->TimeToLive.Subscribe(*this, [this, toast](float timeToLive) {
        if (timeToLive > 0) After(*this, Seconds(timeToLive), [this, toast] { Hide(toast); });
    });
}

void ToastMessagePresenter::Hide(ToastMessagePtr toast) {
    _hidden = true;
    // The toast stays listed for 5 s after it is marked hidden: with a life of 3 s it goes after 8
    // s.
    After(*this, 5s, [toast] { toast->Kill.Execute(); });
}

} // namespace qd
