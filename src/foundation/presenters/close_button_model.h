#pragma once

#include "platform/runtime/collection.h"

namespace qd {

class ICloseButtonListener {
public:
    virtual ~ICloseButtonListener() = default;
    virtual void Close() = 0;
};

/// A press closes the last listener. Each adds itself when it opens, and removes itself when it closes or ends.
struct CloseButtonModel {
    Command<> PressCommand;
    Collection<ICloseButtonListener*> Listeners;
};

} // namespace qd
