#pragma once

#include <string>
#include <vector>

#include "camera.h"

namespace qd::clips {

// The match plays its sounds at these moments of a shot clip.
inline constexpr float ContactTime = 1;
inline constexpr float OutcomeTime = 2;
inline constexpr float ShotDuration = 6;

enum class Outcome { Goal, Parried, Held, OffTarget, Woodwork };

struct Shot {
    std::string name;
    Outcome outcome;
    // The normalised goal coordinates by which the game picks this shot.
    QPointF coordinates;
    // Where the ball is at OutcomeTime.
    Vec target;
    // Where the keeper's hands are at that moment.
    Vec keeperReach;

    [[nodiscard]] bool IsSave() const { return outcome == Outcome::Parried || outcome == Outcome::Held; }
};

// A goal and a save for every cell, and the misses around the frame.
std::vector<Shot> AllShots();

} // namespace qd::clips
