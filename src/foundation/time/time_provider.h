#pragma once

#include "platform/runtime/clock.h"

namespace qd {

/// The time that countdowns and offers trust.
class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;
    virtual DateTime UtcNow() = 0;
    /// Whether `UtcNow` is corrected against network time yet.
    virtual bool IsValid() = 0;
};

} // namespace qd
