#pragma once

#include "domain/cards/card_attributes.h"
#include "platform/runtime/random.h"

namespace qd::server {

/// How the backend's bot picks its cell. It never sees its opponent's. `difficulty` is the percentage of its picks
/// that are thought through; the others are as random as those of a player who let the time run out.
namespace DuelBot {

/// A considered shot goes to a green cell, or at least to none that is red.
int PickShot(const StrikerCardAttributes& striker, const std::vector<int>& lockedCells, int difficulty, Random& random);

/// A considered dive covers as much of the goal as it can, the striker's green cells first.
int PickDive(const KeeperCardAttributes& keeper, const StrikerCardAttributes& striker,
             const std::vector<int>& lockedCells, int difficulty, Random& random);

} // namespace DuelBot

} // namespace qd::server
