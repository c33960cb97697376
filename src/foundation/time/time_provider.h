#pragma once

#include "platform/runtime/clock.h"

namespace qd {

/// The time that countdowns and offers trust.
class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;
    virtual DateTime UtcNow() = 0;
    /// The time has been checked against a trusted source.
    virtual bool IsValid() const = 0;
};

} // namespace qd
