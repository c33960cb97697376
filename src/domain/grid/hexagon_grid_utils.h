#pragma once

#include <vector>

namespace qd {

class Random;
struct StrikerCardAttributes;

/// Column 0 to 6, and height 0.5 to 2.5 in steps of a half; larger is higher in the goal.
struct GridPosition {
    float X = 0;
    float Y = 0;

    /// The same place: nearer than 0.00001.
    constexpr bool operator==(const GridPosition& other) const {
        const float dx = X - other.X;
        const float dy = Y - other.Y;
        return dx * dx + dy * dy < 1e-10f;
    }
    GridPosition operator+(GridPosition offset) const { return {X + offset.X, Y + offset.Y}; }
};

/// A point of the goal in the coordinates of the shot clips: from the top left, with V growing downwards.
struct GoalCoordinates {
    float U = 0;
    float V = 0;
};

/// The goal's 17 cells, numbered row by row from the top left in rows of 3, 4, 3, 4 and 3.
namespace HexagonGridUtils {

constexpr int CellCount = 17;
constexpr int CentreCellId = 8;

/// -1 for a position that is no cell.
int GetIdFromPosition(GridPosition position);
/// (-1, -1) for an id that is no cell.
GridPosition GetPositionFromId(int id);
/// (0, 0) for an id that is no cell.
GoalCoordinates GetPositionCoordinates(int id);

/// In percent, and not clamped: a weak striker's red cell can be negative.
int GetShotAccuracy(GridPosition position, const StrikerCardAttributes& striker);
/// One of the ten cells of the three lower rows.
GridPosition GetRandomPosition(Random& random);

/// The offset from the keeper's cell: 0 to 5 are the inner ring and 6 to 17 the outer, clockwise from straight up.
/// (0, 0) for any other index.
GridPosition GetReflexesPosition(int reflexIndex);
/// The ids of the cells that the reflexes reach from `centre`, without those that lie outside the goal.
std::vector<int> GetReflexCells(GridPosition centre, const std::vector<int>& reflexes);

} // namespace HexagonGridUtils
} // namespace qd
