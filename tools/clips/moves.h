#pragma once

#include "pose.h"
#include "shot.h"

namespace qd::clips {

inline constexpr float WaitingDuration = 4;
inline constexpr int WaitingVariants = 2;

// A waiting move ends as it begins, in the pose from which every shot starts.
Move KeeperWaiting(int variant);
Move StrikerWaiting(int variant);

Move KeeperFacing(const Shot& shot);
Move StrikerTaking(const Shot& shot);

} // namespace qd::clips
