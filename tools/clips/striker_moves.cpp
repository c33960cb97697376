/*
 * Builds the striker's key poses for waiting and for taking a shot. Standing makes a pose from a
 * place on the pitch, and the moves mix such poses with hand-set ones. StrikerTaking starts with
 * RunUp whatever the outcome, then lets Celebrate or Despair append to the same list; their keys
 * must come after the last run-up key at 2.15. Waiting and taking both begin in Standing(Mark,
 * Hanging), so one clip can follow the other without a jump.
 */
#include "moves.h"

namespace qd::clips {
namespace {

constexpr Vec Mark(-1.15F, 0, 13);
// Where the follow-through leaves him.
constexpr Vec Finish(-0.3F, 0, 10.55F);

constexpr Pair Hanging = Both(0.29F, -0.09F, -0.04F);
constexpr Pair OnHips = Both(0.2F, 0.08F, 0.02F);
constexpr Pair OnHead = Both(0.1F, 0.8F, 0.05F);
constexpr Pair LeftArmForward{Vec(-0.24F, 0.32F, -0.32F), Vec(0.32F, 0.08F, 0.28F)};
// The mirror image of the pair above. Negative z points away from the camera, which is in front of
// him.
constexpr Pair RightArmForward{Vec(-0.32F, 0.08F, 0.28F), Vec(0.24F, 0.32F, -0.32F)};

Pose Standing(Vec place, Pair hands, Vec tilt = {-4, -12, 0}, Vec shift = {}) {
    // Only an upward shift lifts the feet: 0.5 makes a leap with the ankles at 0.58, while -0.22
    // lowers the pelvis to 0.745 over feet that stay put, which bends the knees.
    const Vec lift(0, std::max(shift.y(), 0.F), 0);
    const Pair feet = Stance(place.x(), place.z(), 0.19F);
    return {place + Vec(0, 0.965F, 0) + shift, tilt, hands, {feet[0] + lift, feet[1] + lift}};
}

Move RunUp(Vec target) {
    const Pose start = Standing(Mark, Hanging);
    // Two neighbouring keys share each of these ankle places, so PoseAt holds the foot still
    // between them: stride from 0.42 to 0.58, plant from 0.86 to ContactTime.
    const Vec stride(-0.62F, AnkleHeight, 12.05F);
    const Vec plant(-0.36F, AnkleHeight, 11.05F);
    // Lets the kicking foot follow the ball: a target at x = 3.2 gives 0.224, which swings the
    // foot to x = 0.124 in the key at 1.16.
    const float aim = target.x() * 0.07F;
    return {
        {0, start},
        {0.2F, {{-1.08F, 0.92F, 12.85F}, {-14, -16, -3}, LeftArmForward, {start.feet[0], Vec(-0.88F, 0.26F, 12.85F)}}},
        {0.42F, {{-0.88F, 0.92F, 12.35F}, {-16, -24, -2}, LeftArmForward, {Vec(-1.25F, 0.24F, 12.95F), stride}}},
        {0.58F, {{-0.72F, 0.93F, 11.95F}, {-14, -10, 2}, RightArmForward, {Vec(-0.9F, 0.45F, 12.2F), stride}}},
        {0.72F,
         {{-0.6F, 1, 11.6F},
          {-8, -22, 6},
          {Vec(-0.6F, 0.45F, -0.1F), Vec(0.35F, 0.1F, 0.1F)},
          {Vec(-0.48F, 0.24F, 11.2F), Vec(-0.6F, 0.3F, 12.15F)}}},
        {0.86F,
         {{-0.47F, 0.88F, 11.3F},
          {-2, -32, 13},
          {Vec(-0.76F, 0.66F, -0.1F), Vec(0.4F, 0.02F, 0.25F)},
          {plant, Vec(-0.3F, 0.72F, 11.9F)}}},
        {ContactTime,
         {{-0.38F, 0.86F, 11.1F},
          {-12, -4, 15},
          {Vec(-0.75F, 0.45F, -0.15F), Vec(0.42F, 0, 0.2F)},
          {plant, Vec(-0.04F, 0.16F, 11.16F)}}},
        {1.16F,
         {{-0.33F, 1, 10.9F},
          {-16, 24, 9},
          {Vec(-0.3F, 0.3F, -0.4F), Vec(0.62F, 0.25F, 0.25F)},
          {Vec(-0.38F, 0.2F, 11.1F), Vec(aim - 0.1F, 0.8F, 10.2F)}}},
        {1.42F,
         {{-0.27F, 0.9F, 10.65F},
          {-14, 12, 2},
          Both(0.45F, 0.08F, 0),
          {Vec(-0.5F, 0.36F, 11.1F), Stance(Finish.x(), Finish.z(), 0.19F)[1]}}},
        {1.75F, Standing(Finish, Both(0.36F, -0.02F, -0.1F), {-10, 0, 0}, {0, -0.03F, 0})},
        {2.15F, Standing(Finish, Both(0.34F, 0.05F, -0.2F), {-8, 0, 0}, {0, -0.02F, 0})},
    };
}

// He wheels away with his arms spread, then leaps and punches the air.
void Celebrate(Move& move, float side) {
    constexpr int Strides = 6;
    const Vec step(side * 0.26F, 0, -0.42F);
    float time = 2.25F;
    Vec place = Finish;
    for (int stride = 0; stride < Strides; ++stride) {
        time += 0.24F;
        place += step;
        Pose pose = Standing(place, Both(0.78F, 0.62F, 0.08F), {-10, -side * 25, -side * 8}, {0, -0.03F, 0});
        // Even strides stand on the left foot, odd ones on the right. That foot goes half a step
        // ahead and 0.1 inwards, while the other trails by 0.9 of a step, raised by 0.42.
        pose.feet[stride % 2] += step * 0.5F + Vec(stride % 2 == 0 ? 0.1F : -0.1F, 0, 0);
        pose.feet[1 - stride % 2] += Vec(0, 0.42F, 0) - step * 0.9F;
        move.push_back({time, pose});
    }
    place += step;
    const Pair punch{Vec(-0.4F, 0.2F, 0), Vec(0.3F, 1.12F, 0)};
    // The crouch before the leap and the landing after it shift downwards, so of these keys only
    // the one at time + 0.6 has the feet off the grass.
    move.push_back({time + 0.25F, Standing(place, Both(0.35F, 0.1F, 0.1F), {-22, 0, 0}, {0, -0.22F, 0})});
    move.push_back({time + 0.6F, Standing(place, punch, {4, 0, 6}, {0, 0.5F, 0})});
    move.push_back({time + 0.95F, Standing(place, Both(0.42F, 0.4F, -0.1F), {-18, 0, 0}, {0, -0.2F, 0})});
    move.push_back({time + 1.35F, Standing(place, Both(0.5F, 1.04F, 0), {5, 0, 0})});
    move.push_back({time + 1.8F, Standing(place, Both(0.46F, 0.82F, 0), {0, 0, 0}, {0, -0.04F, 0})});
    move.push_back({ShotDuration, Standing(place, Both(0.52F, 1.04F, 0), {6, 0, 0})});
}

void Despair(Move& move) {
    move.push_back({2.5F, Standing(Finish, Both(0.42F, 0.55F, -0.25F), {0, 0, 0})});
    move.push_back({2.85F, Standing(Finish, OnHead, {9, 0, 0})});
    move.push_back({3.9F, Standing(Finish, OnHead, {6, 16, 3})});
    // He sinks by 0.42 over fixed feet; the pelvis moves back by 0.15 as the trunk bends forwards.
    move.push_back({4.8F, Standing(Finish, OnHead, {-18, -8, 0}, {0, -0.42F, 0.15F})});
    move.push_back({ShotDuration, Standing(Finish, OnHead, {-30, 0, 0}, {0, -0.48F, 0.15F})});
}

} // namespace

Move StrikerWaiting(int variant) {
    const Pose start = Standing(Mark, Hanging);
    // Any variant other than 0 gets the bouncing move below.
    if (variant == 0) {
        return {{0, start},
                {0.9F, Standing(Mark, OnHips, {0, -8, 2}, {0.04F, -0.005F, 0})},
                {1.9F, Standing(Mark, OnHips, {4, -12, 0})},
                {3, Standing(Mark, OnHips, {-6, -16, -2}, {-0.04F, -0.01F, 0})},
                {WaitingDuration, start}};
    }
    const Pose dipped = Standing(Mark, Both(0.32F, -0.02F, -0.12F), {-8, -12, 0}, {0, -0.06F, 0});
    const Pose bounced = Standing(Mark, Both(0.35F, 0, -0.05F), {-3, -12, 0}, {0, 0.06F, 0});
    Pose scuffing = Standing(Mark, Hanging, {-9, -14, 3}, {-0.06F, -0.01F, 0});
    // Lifts the right foot and draws it back towards the camera; the start pose that follows sets
    // it down again.
    scuffing.feet[1] += Vec(0, 0.14F, 0.35F);
    return {{0, start},     {0.4F, dipped}, {0.62F, bounced}, {0.84F, dipped}, {1.06F, bounced},
            {1.3F, dipped}, {1.8F, start},  {2.5F, scuffing}, {3.1F, start},   {WaitingDuration, start}};
}

Move StrikerTaking(const Shot& shot) {
    Move move = RunUp(shot.target);
    // Away from the ball's side, so that he does not hide it.
    if (shot.outcome == Outcome::Goal) Celebrate(move, shot.target.x() > 0 ? -0.8F : 1.1F);
    else Despair(move);
    return move;
}

} // namespace qd::clips
