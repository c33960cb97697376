#pragma once

#include "foundation/time/time_provider.h"
#include "platform/runtime/timers.h"

namespace qd {

/// The device's own clock, as trusted time: the simulation's.
struct DeviceTime final : ITimeProvider {
    DateTime UtcNow() override { return Time::UtcNow(); }
    bool IsValid() override { return true; }
};

} // namespace qd
