#pragma once

namespace qd::LevelXpRangeConfiguration {

/// Experience is counted within each level, from 0 up to this.
constexpr int CalculateMaxXpForLevel(int level) {
    return level * 100;
}

} // namespace qd::LevelXpRangeConfiguration
