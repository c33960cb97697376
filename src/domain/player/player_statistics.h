#pragma once

#include "platform/runtime/property.h"

namespace qd {

class JsonMap;

/// Counters kept on the device, which decide when some features appear.
class PlayerStatistics : public Owner {
public:
    Property<int> MatchesPlayed;
    Property<int> SessionsStarted;
    Property<int> PacksOpened;
    /// Once at the start, then whenever a counter changes.
    Command<> PlayerStatisticUpdated;

    void Initialize();

    /// By the exact name of a counter.
    std::optional<int> PlayerStatisticByString(std::string_view name) const;
};

/// Holds when the named counter has reached the value.
struct PlayerStatPrecondition {
    std::string StatName;
    int StatValue = 0;

    void MapJson(JsonMap& map);
};

} // namespace qd
