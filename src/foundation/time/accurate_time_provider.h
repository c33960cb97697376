#pragma once

#include "foundation/time/time_provider.h"
#include "platform/runtime/task.h"

namespace qd {

class Application;
class INetworkTime;

/// The device's time, corrected by an offset that is measured once against network time.
class AccurateTimeProvider : public ITimeProvider, public Owner {
public:
    AccurateTimeProvider(INetworkTime& networkTime, Application& application)
        : _networkTime(networkTime), _application(application) {}

    void Initialize() { UpdateTimeOffset(); }

    /// While there is no offset, a read cuts the wait for the next attempt short.
    DateTime UtcNow() override;
    bool IsValid() override { return _offset.has_value(); }

private:
    Task<> UpdateTimeOffset();

    INetworkTime& _networkTime;
    Application& _application;
    std::optional<TimeSpan> _offset;
    bool _isUpdatingTimeOffset = false;
    Owner _retry;
};

} // namespace qd
