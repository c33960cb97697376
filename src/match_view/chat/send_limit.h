#pragma once

#include "platform/runtime/clock.h"
#include "platform/runtime/collection.h"

namespace qd {

class ToastMessageService;

/// Lets three chat messages through within a sliding window, and says so when there are more. The times of the
/// messages sent are the widget model's.
class SendLimit {
public:
    SendLimit(Seconds window, Collection<DateTime>& sendTimes, ToastMessageService& toasts)
        : _window(window), _sendTimes(sendTimes), _toasts(toasts) {}

    /// False, with a toast, when the window is full.
    bool MaySend();
    /// After a message went.
    void Record() { _sendTimes.Add(Time::UtcNow()); }

private:
    const Seconds _window;
    Collection<DateTime>& _sendTimes;
    ToastMessageService& _toasts;
};

} // namespace qd
