#pragma once

#include "foundation/toasts/toast_message_model.h"
#include "platform/runtime/collection.h"

namespace qd {

/// Short messages that go by themselves. They are never queued or merged.
class ToastMessageService : public Owner {
public:
    ToastMessagePtr ShowNew(std::string message, float timeToLive = 3);

    const Collection<ToastMessagePtr>& Toasts() const { return _toasts; }

private:
    Collection<ToastMessagePtr> _toasts;
};

} // namespace qd
