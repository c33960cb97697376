#pragma once

#include "domain/cards/card_attributes.h"
#include "domain/grid/hexagon_grid_utils.h"
#include "domain/match/match_enums.h"
#include "platform/runtime/property.h"

namespace qd {

/// The goal grid of one match.
struct HexagonGridModel {
    /// The local player's side this round.
    Property<qd::PlayerRole> PlayerRole;
    Property<std::optional<GridPosition>> StrikerPosition;
    Property<std::optional<GridPosition>> KeeperPosition;
    /// Whether the other side's choice is shown.
    Property<bool> ShowOpponent;
    /// In percent.
    Property<int> ShotAccuracy;
    Property<std::optional<StrikerCardAttributes>> StrikerAttributes;
    Property<std::optional<KeeperCardAttributes>> KeeperAttributes;
    /// The ids of the cells that cannot be chosen.
    Property<std::vector<int>> LockedSegments;
};

} // namespace qd
