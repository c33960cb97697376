#pragma once

#include "platform/runtime/property.h"

namespace qd {

struct EnergyBarModel {
    Property<int> EnergyCapacity;
    Property<int> CurrentEnergy;
    Property<bool> DisplaysCountdown;
    /// The time to the next point, as "5:59".
    Property<std::string> TimerText;
};

struct PlayerLevelBarModel {
    Property<bool> Active;
    Property<int> Level;
    Property<int> MaxXpForLevel;
    /// Within the level.
    Property<int> CurrentXp;
};

} // namespace qd
