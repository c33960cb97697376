/*
 * Converts between cell ids and grid positions, and derives shot accuracy, reflex reach and points
 * of the goal from them. A cell's id is its index in one constant table, so reordering that table
 * renumbers the cells for every lookup here. Input that is no cell gets a fallback value, not an
 * error.
 */
#include "domain/grid/hexagon_grid_utils.h"

#include <numbers>

#include "domain/cards/card_attributes.h"
#include "platform/runtime/random.h"

namespace qd::HexagonGridUtils {
namespace {

// Ids 0 to 6 fill the two upper rows, at heights 2.5 and 2.
constexpr int FirstLowerCellId = 7;
constexpr int RedCellPenalty = 30;
constexpr int FullAccuracy = 100;

// clang-format off
constexpr std::array<GridPosition, CellCount> Cells{{
        {1, 2.5}, {3, 2.5}, {5, 2.5},
    {0, 2},   {2, 2},   {4, 2},   {6, 2},
        {1, 1.5}, {3, 1.5}, {5, 1.5},
    {0, 1},   {2, 1},   {4, 1},   {6, 1},
        {1, 0.5}, {3, 0.5}, {5, 0.5},
}};

constexpr std::array<GridPosition, 18> ReflexOffsets{{
    {0, 1},  {1, 0.5},   {1, -0.5}, {0, -1}, {-1, -0.5}, {-1, 0.5},
    {0, 2},  {1, 1.5},   {2, 1},    {2, 0},  {2, -1},    {1, -1.5},
    {0, -2}, {-1, -1.5}, {-2, -1},  {-2, 0}, {-2, 1},    {-1, 1.5},
}};
// clang-format on

bool IsCell(int id) {
    return id >= 0 && id < CellCount;
}

bool Lists(const std::vector<int>& cells, int id) {
    return std::ranges::find(cells, id) != cells.end();
}

} // namespace

int GetIdFromPosition(GridPosition position) {
    const auto found = std::ranges::find(Cells, position);
    return found == Cells.end() ? -1 : static_cast<int>(found - Cells.begin());
}

GridPosition GetPositionFromId(int id) {
    return IsCell(id) ? Cells[id] : GridPosition{-1, -1};
}

GoalCoordinates GetPositionCoordinates(int id) {
    if (!IsCell(id)) return {};
    // Rows lie half a unit apart, so doubling the drop from the top row gives the row number. Cell
    // 8 at (3, 1.5) is in row 2, which yields U 0.5 and V about 0.52.
    const double row = (Cells.front().Y - Cells[id].Y) * 2;
    return {static_cast<float>(0.05 + 0.15 * Cells[id].X), static_cast<float>(0.15 * std::numbers::sqrt3 * row)};
}

int GetShotAccuracy(GridPosition position, const StrikerCardAttributes& striker) {
    const int id = GetIdFromPosition(position);
    // Red is tested first, so it wins for a cell in both lists. An accuracy of 20 gives -10 here.
    if (Lists(striker.RedSegments, id)) return striker.Accuracy - RedCellPenalty;
    return Lists(striker.GreenSegments, id) ? FullAccuracy : striker.Accuracy;
}

GridPosition GetRandomPosition(Random& random) {
    return Cells[random.Range(FirstLowerCellId, CellCount)];
}

GridPosition GetReflexesPosition(int reflexIndex) {
    return reflexIndex >= 0 && reflexIndex < std::ssize(ReflexOffsets) ? ReflexOffsets[reflexIndex] : GridPosition{};
}

// From (3, 1.5), reflex 0 reaches (3, 2.5), which is cell 1. An unknown reflex has no offset and
// so adds the centre's own cell; repeated reflexes repeat their cell.
std::vector<int> GetReflexCells(GridPosition centre, const std::vector<int>& reflexes) {
    std::vector<int> cells;
    for (const int reflex : reflexes)
        if (const int id = GetIdFromPosition(centre + GetReflexesPosition(reflex)); IsCell(id)) cells.push_back(id);
    return cells;
}

} // namespace qd::HexagonGridUtils
