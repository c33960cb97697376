#pragma once

#include "foundation/records/enums.h"

namespace qd {

/// The look of the badge that shows a team's strength.
enum class TeamOverallState { Empty, Talent, Pro };

constexpr TeamOverallState TeamOverallStateOf(League league) {
    if (league == League::Talent || league == League::Academy) return TeamOverallState::Talent;
    return league == League::Pro ? TeamOverallState::Pro : TeamOverallState::Empty;
}

} // namespace qd
