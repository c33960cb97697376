/*
 * Builds the goalkeeper's moves as lists of timed key poses. KeeperWaiting returns a loop;
 * KeeperFacing starts with a few common keys and lets StandFirm or Dive append later ones, which
 * may end in Celebrate. Shots to the left are planned as shots to the right and mirrored at the
 * end, so the helpers rely on a reach whose x is not negative.
 */
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "moves.h"

namespace qd::clips {
namespace {

constexpr float Line = 0.2F;
// Hands are given in the trunk's own frame, measured from the pelvis, so they follow its tilts and
// jumps.
constexpr Pair ReadyHands = Both(0.52F, 0.12F, 0.25F);
constexpr Pair Cradling = Both(0.13F, 0.3F, 0.3F);

Pose Ready(float x, float height = 0.85F) {
    return {{x, height, Line}, {16, 0, 0}, ReadyHands, Stance(x, Line, 0.36F)};
}

Pose Upright(float x, Pair hands, float jump = 0) {
    const Vec lift(0, jump, 0);
    const Pair feet = Stance(x, Line, 0.24F);
    return {Vec(x, 0.96F, Line) + lift, {}, hands, {feet[0] + lift, feet[1] + lift}};
}

// Halfway through a side step, with both feet off the grass.
Pose Skipping(float x) {
    return {{x, 0.98F, Line},
            {10, 0, 0},
            Both(0.58F, 0.25F, 0.2F),
            {Vec(x - 0.2F, 0.16F, Line), Vec(x + 0.2F, 0.16F, Line)}};
}

Pose Kneeling(float x, float bend, Pair hands) {
    return {{x, 0.5F, Line}, {bend, 0, 0}, hands, Stance(x, Line - 0.45F, 0.2F)};
}

void Celebrate(Move& move, float x, float from) {
    move.push_back({from, Upright(x, Both(0.3F, 0.35F, 0.25F))});
    // One leap every 0.8 s. With `from` at 3.1, he crouches at 3.35, is in the air at 3.67 and
    // stands again at 3.95; the last round may run past ShotDuration.
    for (float time = from + 0.25F; time < ShotDuration; time += 0.8F) {
        Pose crouch = Ready(x, 0.78F);
        crouch.hands = Both(0.4F, 0.6F, 0.15F);
        move.push_back({time, crouch});
        move.push_back({time + 0.32F, Upright(x, Both(0.48F, 1.05F, 0.05F), 0.3F)});
        move.push_back({time + 0.6F, Upright(x, Both(0.48F, 0.85F, 0.1F))});
    }
}

// Always to the right; a dive to the left is its mirror image.
void Dive(Move& move, Vec reach, bool conceded) {
    // The angle from upright, at most 90 degrees. A reach of (2, 1) gives atan2(2, 0.8), about 68
    // degrees; a height below 0.36 m makes the second argument negative and meets the cap.
    const float lean = std::min(std::atan2(reach.x(), reach.y() * 1.25F - 0.45F), qDegreesToRadians(90.F));
    const Vec axis(std::sin(lean), std::cos(lean), 0);
    const float stretch = reach.x() < 1.5F && reach.y() < 1 ? 0.85F : 1.1F;
    // Worked back from the reach, so that the stretched hands arrive there. For (2, 1), the pelvis
    // is at about (0.98, 0.59).
    Vec pelvis = reach - axis * stretch;
    pelvis.setZ(Line);
    const float degrees = qRadiansToDegrees(lean);
    const float push = pelvis.x() * 0.35F;
    // He slides on by 0.35 m, but never past 2.45 m.
    const float rest = std::min(pelvis.x() + 0.35F, 2.45F);
    const auto lying = [&](float x, float height, float kick) {
        return Pose{{x, height, Line},
                    {8, 0, -84},
                    {Vec(0.05F, 0.85F, 0.3F), Vec(0.16F, 1.05F, 0.1F)},
                    {Vec(x - 0.75F, 0.2F + kick, Line), Vec(x - 0.86F, 0.09F + kick / 2, Line)}};
    };
    // Puts a foot on the body's line below the pelvis and keeps it from sinking into the grass.
    const auto trailing = [&](float length, float lift) {
        const Vec foot = pelvis - axis * length + Vec(0, lift, 0);
        return Vec(foot.x(), std::max(foot.y(), AnkleHeight), Line);
    };

    // Over three keys the tilt grows from a quarter of the lean to 0.68 and then all of it: about
    // 17, 46 and 68 degrees for the reach of (2, 1). One foot stays planted through the first two.
    move.push_back({1.5F,
                    {{push * 0.8F, 0.72F, Line},
                     {18, 0, -degrees * 0.25F},
                     {Vec(-0.25F, 0.15F, 0.35F), Vec(0.55F, 0.3F, 0.2F)},
                     {Vec(push - 0.6F, AnkleHeight, Line), Vec(push + 0.15F, AnkleHeight, Line)}}});
    move.push_back({1.72F,
                    {{(push + pelvis.x()) / 2, (0.85F + pelvis.y()) / 2, Line},
                     {8, 0, -degrees * 0.68F},
                     Both(0.25F, 0.8F, 0.3F),
                     {Vec(push - 0.3F, 0.35F, Line), Vec(push + 0.15F, AnkleHeight, Line)}}});
    move.push_back({OutcomeTime,
                    {pelvis,
                     {0, 0, -degrees},
                     Both(0.1F, stretch - 0.04F, 0.12F),
                     {trailing(0.72F, 0.26F), trailing(0.9F, -0.04F)}}});
    // The higher the pelvis, the longer the fall: 0.59 m adds 0.11 s.
    const float landing = OutcomeTime + 0.2F + pelvis.y() * 0.18F;
    move.push_back({landing, lying(rest - 0.08F, 0.19F, 0.35F)});
    move.push_back({landing + 0.15F, lying(rest, 0.24F, 0.5F)});
    move.push_back({landing + 0.45F, lying(rest, 0.19F, 0)});

    const float rising = conceded ? 3.6F : 3.1F;
    // Repeats the last pose, which keeps him on the ground until he rises.
    move.push_back({rising, lying(rest, 0.19F, 0)});
    move.push_back({rising + 0.35F,
                    {{rest, 0.3F, Line},
                     {25, 0, -42},
                     {Vec(-0.1F, 0.1F, 0.3F), Vec(0.55F, 0.1F, 0.1F)},
                     Stance(rest - 0.45F, Line - 0.2F, 0.1F)}});
    move.push_back({rising + 0.7F, Kneeling(rest, 20, Both(0.26F, -0.02F, 0.2F))});
    if (!conceded) return Celebrate(move, rest, rising + 1.05F);
    move.push_back({5, Kneeling(rest, -6, Both(0.12F, 0.78F, 0.1F))});
    move.push_back({ShotDuration, Kneeling(rest, 32, Both(0.1F, 0.72F, 0.14F))});
}

// A ball that comes straight at him is punched away or gathered in.
void StandFirm(Move& move, Vec reach) {
    move.push_back({1.6F, Ready(0, 0.74F)});
    if (reach.y() > 2) {
        // The hands are at 0.96 + 1.06 = 2.02 m without a jump. For a reach of 2.3 m the jump is
        // 0.22 m and the hands come to 2.24 m, just below it.
        move.push_back({OutcomeTime, Upright(0, Both(0.1F, 1.06F, 0.15F), reach.y() - 2.08F)});
        move.push_back({2.15F, Upright(0, Both(0.2F, 1.1F, 0), 0.24F)});
        move.push_back({2.5F, Ready(0, 0.72F)});
        return Celebrate(move, 0, 3.1F);
    }
    Pose gathering = reach.y() < 1 ? Kneeling(0, 38, {}) : Ready(0, 0.9F);
    // Undoes the trunk's tilt to get the ball's place in the frame that hands are given in. The
    // tilt must therefore be set before this, and changed only after this key is stored.
    const Vec ball = gathering.Trunk().inverted().rotatedVector(reach - gathering.pelvis);
    gathering.hands = Both(0.13F, ball.y(), ball.z());
    move.push_back({OutcomeTime, gathering});
    gathering.hands = Cradling;
    gathering.tilt += Vec(14, 0, 0);
    move.push_back({2.3F, gathering});
    move.push_back({2.8F, gathering});
    move.push_back({3.4F, Upright(0, Cradling)});
    for (float time = 3.9F; time < ShotDuration; time += 0.8F) {
        move.push_back({time, Upright(0, Both(0.13F, 1.08F, 0.15F), 0.14F)});
        move.push_back({time + 0.4F, Upright(0, Both(0.14F, 0.92F, 0.2F))});
    }
}

} // namespace

Move KeeperWaiting(int variant) {
    // Both loops start and end in Ready(0), so they can follow each other without a jerk.
    if (variant == 0) {
        return {{0, Ready(0)},
                {0.3F, Ready(0, 0.78F)},
                {0.55F, Skipping(0.25F)},
                {0.8F, Ready(0.5F, 0.8F)},
                {1.1F, Ready(0.5F)},
                {1.35F, Ready(0.5F, 0.78F)},
                {1.6F, Skipping(0.25F)},
                {1.85F, Ready(0, 0.8F)},
                {2.1F, Skipping(-0.25F)},
                {2.35F, Ready(-0.5F, 0.8F)},
                {2.7F, Ready(-0.5F)},
                {3, Ready(-0.5F, 0.78F)},
                {3.25F, Skipping(-0.25F)},
                {3.5F, Ready(0, 0.78F)},
                {WaitingDuration, Ready(0)}};
    }
    const Pair wide = Both(0.8F, 0.55F, 0.05F);
    const Pair high = Both(0.5F, 1.02F, 0.05F);
    return {{0, Ready(0)},
            {0.5F, Upright(0, wide)},
            {0.85F, Upright(0, high, 0.16F)},
            {1.2F, Upright(0, wide)},
            {1.55F, Upright(0, high, 0.16F)},
            {1.9F, Upright(0, wide)},
            {2.3F, Upright(0, Both(0.06F, 0.42F, 0.35F))},
            {2.5F, Upright(0, Both(0.32F, 0.42F, 0.35F))},
            {2.7F, Upright(0, Both(0.06F, 0.42F, 0.35F))},
            {3.3F, Ready(0, 0.77F)},
            {WaitingDuration, Ready(0)}};
}

Move KeeperFacing(const Shot& shot) {
    Move move{{0, Ready(0)},
              {0.35F, Ready(0, 0.79F)},
              {0.6F, Ready(0, 0.87F)},
              {0.85F, Skipping(0)},
              {1.15F, Ready(0, 0.76F)}};
    const Vec reach(std::abs(shot.keeperReach.x()), shot.keeperReach.y(), shot.keeperReach.z());
    if (reach.x() < 0.5F) StandFirm(move, reach);
    else Dive(move, reach, shot.outcome == Outcome::Goal);

    // Flips every key, the common ones included: a reach of -2 was planned as 2 and now goes left.
    if (shot.keeperReach.x() < 0)
        for (Key& key : move) key.pose = key.pose.Mirrored();
    return move;
}

} // namespace qd::clips
