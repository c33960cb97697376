#pragma once

#include <QQuaternion>
#include <array>
#include <vector>

#include "camera.h"

namespace qd::clips {

// Pairs are ordered as the camera sees them: left, then right.
using Pair = std::array<Vec, 2>;

struct Pose {
    Vec pelvis;
    // Degrees: x bends towards the camera, y turns, z leans to the left.
    Vec tilt;
    // From the pelvis, in the frame of the trunk.
    Pair hands;
    // Ankles, on the pitch.
    Pair feet;

    [[nodiscard]] QQuaternion Trunk() const;
    [[nodiscard]] Vec OnTrunk(Vec offset) const { return pelvis + Trunk().rotatedVector(offset); }
    [[nodiscard]] Pose Mirrored() const;
};

inline constexpr float AnkleHeight = 0.08F;

// The same offset to either side of the body.
constexpr Pair Both(float x, float y, float z) {
    return {Vec(-x, y, z), Vec(x, y, z)};
}

// Both feet flat on the grass.
constexpr Pair Stance(float x, float z, float spread) {
    return {Vec(x - spread, AnkleHeight, z), Vec(x + spread, AnkleHeight, z)};
}

struct Key {
    float time;
    Pose pose;
};
using Move = std::vector<Key>;

// Passes smoothly through the keys without overshooting, so that a planted foot stays where it is.
Pose PoseAt(const Move& move, float time);

struct Limb {
    Vec root;
    Vec joint;
    Vec end;
};

struct Skeleton {
    // facing: +1 towards the camera, -1 away from it.
    Skeleton(const Pose& pose, float facing);

    Vec pelvis;
    Vec neck;
    Vec head;
    Vec right;
    Vec up;
    Vec forward;
    std::array<Limb, 2> arms;
    std::array<Limb, 2> legs;
};

} // namespace qd::clips
