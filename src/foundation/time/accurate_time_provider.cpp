/*
 * Adds a measured offset to the device's clock. A read never waits for the network: without an
 * offset it starts a query, and it counts the offset as 0 until one has arrived. A failed query is
 * repeated after 3 s, unless the application is quitting.
 */
#include "foundation/time/accurate_time_provider.h"

#include "foundation/logging/logger.h"
#include "platform/engine/application.h"
#include "platform/services/time/network_time.h"

namespace qd {
namespace {

constexpr TimeSpan RetryDelay = 3000ms;
const Logger Log = Logging::GetLog("AccurateTimeProvider");

} // namespace

DateTime AccurateTimeProvider::UtcNow() {
    if (!_offset) UpdateTimeOffset();
    return Time::UtcNow() + _offset.value_or(0ms);
}

Task<> AccurateTimeProvider::UpdateTimeOffset() {
    // The flag allows one query at a time, although each read without an offset calls this.
    if (_offset || std::exchange(_isUpdatingTimeOffset, true)) co_return;
    _retry.Release();
    Log.Info("Starting fetch from using {}", _networkTime.Host());
    const auto reply = co_await _networkTime.Query();
    // Cleared before the outcome is handled, or no retry could get past the check above.
    _isUpdatingTimeOffset = false;

    if (reply) {
        _offset = reply->CorrectionOffset;
        Log.Info("Time offset fetched and is equal to {} s, root delay is {} s", TotalSeconds(*_offset),
                 reply->RootDelay.count());
    } else if (!_application.IsQuitting()) {
        Log.Write(LogLevel::Warn,
                  fmt::format("Error while fetching time offset, will try again in {} ms", RetryDelay.count()),
                  reply.error());
        After(_retry, RetryDelay, [this] { UpdateTimeOffset(); });
    }
}

} // namespace qd
