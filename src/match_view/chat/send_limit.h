#pragma once

#include <deque>

#include "platform/runtime/clock.h"

namespace qd {

class ToastMessageService;

/// Lets three chat messages through within a sliding window, and says so when there are more.
class SendLimit {
public:
    SendLimit(Seconds window, ToastMessageService& toasts) : _window(window), _toasts(toasts) {}

    /// Counts the message when it may go.
    bool TrySend();

private:
    const Seconds _window;
    ToastMessageService& _toasts;
    std::deque<Seconds> _sendTimes;
};

} // namespace qd
