#pragma once

#include "platform/runtime/clock.h"

namespace qd {

/// The time that countdowns and offers trust.
class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;
    virtual DateTime UtcNow() = 0;
    /// False while `UtcNow` is only the device's own time.
    virtual bool IsValid() const = 0;
};

} // namespace qd
