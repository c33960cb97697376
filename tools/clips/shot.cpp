/*
 * Lists the shots to be filmed, with the ball's target and the keeper's reach for each. AllShots
 * walks a staggered grid over the goal, where AddCell makes a goal and a save of each cell, then
 * adds the misses through AddMiss, which maps targets back to grid coordinates. The running cell
 * number enters both the names and BeatenReach, so another order of the walk would change the
 * clips.
 */
#include "shot.h"

#include <algorithm>
#include <cmath>

namespace qd::clips {
namespace {

// This is 0.3 times half the root of three: with rows shifted by 0.15, cells lie 0.3 apart across
// rows as well as along them.
constexpr double RowStep = 0.25980762;
constexpr int LastRow = 4;

// Beaten keepers guess wrong, or go the right way and fall short.
Vec BeatenReach(Vec target, int cell) {
    const float side = std::abs(target.x()) < 0.5F ? (cell % 2 == 0 ? 1.F : -1.F) : std::copysign(1.F, target.x());
    // Here he dives 2.4 to the wrong side. Otherwise he falls short: a target at (3.2, 0.27) gets
    // a reach of (2.6, 0.87).
    if (std::abs(target.x()) < 2 || cell % 3 == 1) return {-side * 2.4F, cell % 2 == 0 ? 0.5F : 1.3F, 0.3F};
    return {target.x() - side * 0.6F, target.y() > 1 ? target.y() - 0.75F : target.y() + 0.6F, 0.3F};
}

void AddCell(std::vector<Shot>& shots, int cell, int column, int row) {
    const QPointF coordinates(0.05 + 0.15 * column, RowStep * row);
    // The frame cuts the outer cells; the ball goes to what is left of them.
    const float x = std::clamp(static_cast<float>(coordinates.x() * 2 - 1) * GoalHalfWidth, -3.2F, 3.2F);
    const float y = std::clamp(GoalHeight * static_cast<float>(LastRow - row) / LastRow, 0.27F, GoalHeight - 0.3F);
    const Vec target(x, y, 0);
    const Vec gloves = target + (Eye - target) * 0.015F;
    const Outcome save = column == 3 && row > 0 ? Outcome::Held : Outcome::Parried;

    shots.push_back({"goal_" + std::to_string(cell), Outcome::Goal, coordinates, target, BeatenReach(target, cell)});
    shots.push_back({"save_" + std::to_string(cell), save, coordinates, gloves, gloves});
}

void AddMiss(std::vector<Shot>& shots, const std::string& name, Outcome outcome, Vec target, Vec keeperReach) {
    const QPointF coordinates((target.x() / GoalHalfWidth + 1) / 2, (1 - target.y() / GoalHeight) * LastRow * RowStep);
    shots.push_back({"miss_" + name, outcome, coordinates, target, keeperReach});
}

} // namespace

std::vector<Shot> AllShots() {
    std::vector<Shot> shots;
    int cell = 0;
    // Even rows take columns 1, 3 and 5, odd rows 0, 2, 4 and 6, which makes 17 cells numbered
    // from 0 to 16.
    for (int row = 0; row <= LastRow; ++row)
        for (int column = 1 - row % 2; column <= 6; column += 2) AddCell(shots, cell++, column, row);

    for (const float side : {-1.F, 1.F}) {
        const std::string name = side < 0 ? "left" : "right";
        AddMiss(shots, "wide_" + name, Outcome::OffTarget, {side * 3.88F, 0.45F, 0}, {side * 2.8F, 0.5F, 0.3F});
        AddMiss(shots, "post_" + name, Outcome::Woodwork, {side * 3.66F, 1.6F, 0.2F}, {side * 2.7F, 1.2F, 0.3F});
        AddMiss(shots, "over_" + name, Outcome::OffTarget, {side * 2.2F, 3.05F, 0}, {side * 1.9F, 2.1F, 0.3F});
    }
    AddMiss(shots, "bar", Outcome::Woodwork, {0.1F, GoalHeight + 0.05F, 0.2F}, {-2.3F, 0.9F, 0.3F});
    return shots;
}

} // namespace qd::clips
