#pragma once

#include <utility>

namespace qd::LevelXpRangeConfiguration {

/// Experience is counted within each level, from 0 up to this.
constexpr int CalculateMaxXpForLevel(int level) {
    return level * 100;
}

/// The least and the most experience within the level.
constexpr std::pair<int, int> XpRangeForLevel(int level) {
    return {0, CalculateMaxXpForLevel(level)};
}

} // namespace qd::LevelXpRangeConfiguration
