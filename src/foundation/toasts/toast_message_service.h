#pragma once

#include <map>

#include "foundation/toasts/toast_message_model.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/collection.h"

namespace qd {

/// Short messages that go by themselves. They are never queued or merged.
class ToastMessageService : public Owner {
public:
    ToastMessagePtr ShowNew(std::string message, float timeToLive = 3);
    /// Nothing new while the same message is on screen: an outage that fails several calls at once is told once.
    void ShowUnlessShown(std::string message, float timeToLive = 3);

    const Collection<ToastMessagePtr>& Toasts() const { return _toasts; }

private:
    Collection<ToastMessagePtr> _toasts;
    std::map<std::string, DateTime> _shownUntil;
};

} // namespace qd
