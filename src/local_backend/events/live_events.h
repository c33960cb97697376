#pragma once

#include <map>

#include "local_backend/backend_options.h"
#include "platform/runtime/random.h"
#include "platform/runtime/timers.h"

namespace qd::server {

class LiveEvent;
struct Services;

/// Keeps a live event coming at all times. Events live in memory only.
class LiveEvents : public Owner {
public:
    LiveEvents(Services& services, const BackendOptions& options);
    ~LiveEvents();

    /// An extra event that is open at once and starts in a few seconds; gives its id.
    std::string StartSoon();
    /// Refuses an unknown id.
    LiveEvent& Get(const std::string& eventId);

private:
    std::string Announce(Seconds opensIn, Seconds startsIn);
    Task<> Host(std::string eventId);

    Services& _services;
    const int _crowdSize;
    /// Of its own, so that events going by do not change what else a seed gives.
    Random _random;
    std::map<std::string, std::unique_ptr<LiveEvent>> _events;
};

} // namespace qd::server
