#pragma once

#include <array>
#include <chrono>
#include <string_view>

namespace qd {

/// The placements that the rewarded videos are set up with. Each pays out at most `RewardsPerPlacement` times
/// in any `RewardPeriod`; the backend keeps to the same limits when it grants what a video stands for.
inline constexpr std::array<std::string_view, 3> RewardedPlacements{"ENERGY_REFILL", "IAP_STORE", "PACK_SPEEDUP"};
inline constexpr int RewardsPerPlacement = 5;
inline constexpr std::chrono::hours RewardPeriod{1};

} // namespace qd
