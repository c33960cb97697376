/*
 * Turns timed key poses into a pose at a given moment, and that pose into the joints of a body.
 * PoseAt finds the keys around the time and runs each part through Interpolate, a cubic whose
 * tangents come from the neighbouring segments. Skeleton then sets shoulders and hips on the trunk
 * and lets Reach bend each limb. Hands move with the trunk but feet do not, so the body can pass
 * over a planted foot.
 */
#include "pose.h"

#include <algorithm>
#include <cmath>

namespace qd::clips {
namespace {

constexpr float ArmBone = 0.31F;
constexpr float LegBone = 0.455F;

Vec Flipped(Vec point) {
    return point * Vec(-1, 1, 1);
}

// The harmonic mean of the slopes on either side of a key; zero where the value turns or rests.
float Tangent(float before, float after) {
    // Slopes 1 and 3 give 1.5, nearer the gentler one, which prevents overshooting. The sign test
    // also keeps the divisor from being zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

template <class Part>
Vec Interpolate(const Move& move, std::size_t next, float time, Part part) {
    const auto slopeInto = [&](std::size_t key) {
        // Beyond either end the slope counts as zero, so a move starts and stops at rest. Key
        // times must strictly rise, because their difference is a divisor.
        if (key == 0 || key == move.size()) return Vec();
        return (part(move[key].pose) - part(move[key - 1].pose)) / (move[key].time - move[key - 1].time);
    };
    const Vec before = slopeInto(next - 1);
    const Vec slope = slopeInto(next);
    const Vec after = slopeInto(next + 1);
    const float span = move[next].time - move[next - 1].time;
    const float t = (time - move[next - 1].time) / span;

    Vec value = part(move[next - 1].pose);
    for (int axis = 0; axis < 3; ++axis) {
        value[axis] +=
            span * (slope[axis] * t * t * (3 - 2 * t) + Tangent(before[axis], slope[axis]) * t * (1 - t) * (1 - t) -
                    Tangent(slope[axis], after[axis]) * t * t * (1 - t));
    }
    return value;
}

// Two equal bones from the root towards the target, with the joint pushed out along `bend`.
Limb Reach(Vec root, Vec target, float bone, Vec bend) {
    const Vec direction = (target - root).normalized();
    // Stopping just short of full stretch keeps the square root below positive; a target out of
    // reach is approached, not met. With bones of 0.31 and a target 0.5 away, the joint sits 0.18
    // off the line.
    const float half = std::min((target - root).length() / 2, bone * 0.998F);
    const Vec outwards = (bend - direction * Vec::dotProduct(bend, direction)).normalized();
    return {root, root + direction * half + outwards * std::sqrt(bone * bone - half * half),
            root + direction * 2 * half};
}

} // namespace

QQuaternion Pose::Trunk() const {
    return QQuaternion::fromAxisAndAngle(0, 0, 1, tilt.z()) * QQuaternion::fromAxisAndAngle(0, 1, 0, tilt.y()) *
           QQuaternion::fromAxisAndAngle(1, 0, 0, tilt.x());
}

Pose Pose::Mirrored() const {
    // Swapping the pairs keeps them ordered left, then right, once x has changed sign.
    return {Flipped(pelvis),
            tilt * Vec(1, -1, -1),
            {Flipped(hands[1]), Flipped(hands[0])},
            {Flipped(feet[1]), Flipped(feet[0])}};
}

Pose PoseAt(const Move& move, float time) {
    // The first key later than the time. The two returns leave Interpolate an index from 1 to the
    // last; the move must not be empty.
    const auto after = std::ranges::upper_bound(move, time, {}, &Key::time);
    if (after == move.begin()) return move.front().pose;
    if (after == move.end()) return move.back().pose;

    const auto at = [&](auto part) { return Interpolate(move, after - move.begin(), time, part); };
    Pose pose;
    pose.pelvis = at([](const Pose& key) { return key.pelvis; });
    pose.tilt = at([](const Pose& key) { return key.tilt; });
    for (const std::size_t side : {0U, 1U}) {
        pose.hands[side] = at([side](const Pose& key) { return key.hands[side]; });
        pose.feet[side] = at([side](const Pose& key) { return key.feet[side]; });
    }
    return pose;
}

Skeleton::Skeleton(const Pose& pose, float facing)
    : pelvis(pose.pelvis), neck(pose.OnTrunk({0, 0.57F, 0})), head(pose.OnTrunk({0, 0.735F, 0.02F * facing})),
      right(pose.Trunk().rotatedVector({1, 0, 0})), up(pose.Trunk().rotatedVector({0, 1, 0})),
      forward(pose.Trunk().rotatedVector({0, 0, facing})) {
    for (const std::size_t side : {0U, 1U}) {
        // Elbows are pushed backwards and knees forwards. Facing flips only `forward`, so index 0
        // means the same side for both players.
        const Vec outwards = side == 0 ? -right : right;
        arms[side] = Reach(pelvis + up * 0.495F + outwards * 0.19F, pose.OnTrunk(pose.hands[side]), ArmBone,
                           outwards * 0.8F - forward - up * 0.3F);
        legs[side] = Reach(pelvis + outwards * 0.09F, pose.feet[side], LegBone, forward + outwards * 0.25F + up * 0.2F);
    }
}

} // namespace qd::clips
