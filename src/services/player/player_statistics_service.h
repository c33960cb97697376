#pragma once

#include "platform/runtime/owner.h"

namespace qd {

class PlayerStatistics;
struct GamePreferencesRepository;

/// Carries the player's counters from one run to the next.
class PlayerStatisticsService : public Owner {
public:
    PlayerStatisticsService(PlayerStatistics& statistics, GamePreferencesRepository& preferences)
        : _statistics(statistics), _preferences(preferences) {}

    void Initialize();

private:
    PlayerStatistics& _statistics;
    GamePreferencesRepository& _preferences;
};

} // namespace qd
