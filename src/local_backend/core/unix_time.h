/*
 * Converts between the clock's DateTime and the whole seconds that the database stores.
 */
#pragma once

#include <cstdint>

#include "platform/runtime/clock.h"

namespace qd::server {

/// Whole seconds since 1970, as the database holds times.
using UnixTime = std::int64_t;

constexpr UnixTime SecondsPerHour = 3600;
constexpr UnixTime SecondsPerDay = 24 * SecondsPerHour;

// Rounds towards the past, also before 1970: half a second before the epoch gives -1, where a cast
// would give 0.
inline UnixTime ToUnixTime(DateTime time) {
    return std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
}

inline DateTime FromUnixTime(UnixTime time) {
    return DateTime(std::chrono::seconds(time));
}

inline UnixTime UnixNow() {
    return ToUnixTime(Time::UtcNow());
}

} // namespace qd::server
