#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace qd {

using namespace std::chrono_literals;

using Seconds = std::chrono::duration<double>;
using TimeSpan = std::chrono::milliseconds;
/// A moment in UTC.
using DateTime = std::chrono::sys_time<TimeSpan>;

inline DateTime AddSeconds(DateTime time, double seconds) {
    return time + std::chrono::round<TimeSpan>(Seconds(seconds));
}

inline double TotalSeconds(Seconds span) {
    return span.count();
}

/// "yyyy-MM-dd HH:mm:ss", the form of stored data.
std::string FormatDateTime(DateTime time);
/// ISO 8601 in UTC, the form of wire records.
std::string FormatIsoDateTime(DateTime time);
/// Reads either form; a time without a zone is UTC.
std::optional<DateTime> ParseDateTime(std::string_view text);

class IClock {
public:
    virtual ~IClock() = default;
    /// Never goes back.
    virtual Seconds Elapsed() const = 0;
    virtual DateTime UtcNow() const = 0;
};

class SystemClock final : public IClock {
public:
    Seconds Elapsed() const override;
    DateTime UtcNow() const override;
};

/// The time of the calling thread's frame loop.
namespace Time {
/// The device's clock; `ITimeProvider` corrects it.
DateTime UtcNow();
/// The device's clock as its own time zone reads it, for records kept in the player's wall time.
DateTime LocalNow();
/// From the loop's start to the start of this frame.
Seconds Elapsed();
/// The length of the last frame, in seconds.
float Delta();
} // namespace Time

} // namespace qd
