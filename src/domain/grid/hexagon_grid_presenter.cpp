/*
 * Builds the hexagon cells of the goal grid and passes changes of role, accuracy, locks and
 * colours on to them. `CreateGrid` runs at construction and replaces all cells on each call,
 * announcing the new set with `cellsChanged`. The role and the tooltip setting are kept in members
 * and given to new cells; accuracy, locks and segment colours are not, so they must be set again
 * after a rebuild. Cells are found by position, and ids are converted to positions first.
 */
#include "domain/grid/hexagon_grid_presenter.h"

namespace qd {
namespace {

// How the cells of the template are set out.
constexpr QSize GridSize(7, 3);
// Neighbouring columns stand 11/15 of a cell's width apart, so their bounding boxes overlap.
constexpr QPointF OffsetMultipliers(11.0 / 15, 1);
constexpr QPointF OddHexagonsOffset(1, 1);
constexpr bool AlignText = true;
constexpr HexagonContext GridContext = HexagonContext::Player;

bool Lists(const std::vector<int>& gridIds, const HexagonPresenter& cell) {
    return std::ranges::find(gridIds, cell.GridId()) != gridIds.end();
}

} // namespace

HexagonGridPresenter::HexagonGridPresenter() {
    CreateGrid();
}

void HexagonGridPresenter::CreateGrid() {
    using HexagonTemplate::Height, HexagonTemplate::Width;
    // Empties the list for the new cells while the old ones stay alive until the end of the
    // method.
    const auto built = std::exchange(_hexagons, {});
    for (int row = GridSize.height(); row >= 0; --row) {
        for (int column = 0; column < GridSize.width(); ++column) {
            const bool odd = column % 2 == 1;
            const GridPosition position{float(column), float(row) + (odd ? 0.5f : 0)};
            // Even columns keep the heights 2 and 1, odd ones 2.5, 1.5 and 0.5, which makes 17
            // cells in seven columns.
            if (position.Y == 0 || position.Y > 2.6f) continue;
            // Both branches put the cell at (Y - 0.5) cell heights: row 1 gives 0.5 in an even
            // column, and 1 in an odd one, where Y is 1.5.
            const QPointF anchored =
                odd ? QPointF(0.3 * Width + column * Width * OffsetMultipliers.x() * OddHexagonsOffset.x(),
                              row * OffsetMultipliers.y() * OddHexagonsOffset.y() * Height)
                    : QPointF(0.3 * Width + column * Width * OffsetMultipliers.x(),
                              (row * OffsetMultipliers.y() - 0.5) * Height);
            auto* const cell = new HexagonPresenter(this);
            cell->Initialize(HexagonGridUtils::GetIdFromPosition(position), position, anchored, AlignText);
            cell->SetContext(GridContext);
            cell->SetRole(_role);
            cell->ToggleTooltip(_tooltipsEnabled);
            _hexagons.push_back(cell);
        }
    }
    // Comes before the signal, so that listeners find the cells in their starting state.
    ResetAllHexagons();
    Q_EMIT cellsChanged();
    // The views of the old cells go with the signal; they may still read them until then.
    for (auto* const cell : built) cell->deleteLater();
}

HexagonPresenter* HexagonGridPresenter::GetHexagonAt(GridPosition position) const {
    const auto found = std::ranges::find_if(_hexagons, [position](const HexagonPresenter* cell) {
        const float x = cell->GridPosition().X - position.X;
        const float y = cell->GridPosition().Y - position.Y;
        // Positions are floats, so they match within a distance of 0.00001 rather than by
        // equality.
        return x * x + y * y < 1e-10f;
    });
    return found == _hexagons.end() ? nullptr : *found;
}

QRectF HexagonGridPresenter::visiblePartOf(int gridId) const {
    const auto* const cell = GetHexagonAt(HexagonGridUtils::GetPositionFromId(gridId));
    return cell ? cell->visiblePart() : QRectF();
}

void HexagonGridPresenter::SetRole(PlayerRole role) {
    _role = role;
    for (auto* const cell : _hexagons) cell->SetRole(role);
}

void HexagonGridPresenter::SetAccuracy(int percent) {
    for (auto* const cell : _hexagons) cell->SetPercents(percent);
}

void HexagonGridPresenter::SetStrikerGrid(const std::vector<int>& redSegments, const std::vector<int>& greenSegments) {
    for (auto* const cell : _hexagons) {
        // Red wins when a cell is in both lists; a cell in neither goes back to the default, so
        // each call replaces the previous colouring.
        if (Lists(redSegments, *cell)) cell->SetSegmentType(SegmentType::Red);
        else cell->SetSegmentType(Lists(greenSegments, *cell) ? SegmentType::Green : SegmentType::Default);
        cell->SetContext(HexagonContext::Default);
    }
}

void HexagonGridPresenter::SetLockedSegments(const std::vector<int>& gridIds) {
    for (auto* const cell : _hexagons) cell->SetLock(Lists(gridIds, *cell));
}

void HexagonGridPresenter::SetTooltipsEnabled(bool enabled) {
    _tooltipsEnabled = enabled;
    for (auto* const cell : _hexagons) cell->ToggleTooltip(enabled);
}

void HexagonGridPresenter::HighlightReflexes(GridPosition centre, const std::vector<int>& reflexes) {
    for (const int gridId : HexagonGridUtils::GetReflexCells(centre, reflexes)) {
        auto* const cell = GetHexagonAt(HexagonGridUtils::GetPositionFromId(gridId));
        cell->SetState(HexagonState::Highlighted);
        cell->SetRole(PlayerRole::Keeper);
        // The reach belongs to the keeper, so it takes the opponent's colours when the local side
        // is the striker.
        cell->SetContext(_role == PlayerRole::Striker ? HexagonContext::Opponent : HexagonContext::Player);
    }
}

void HexagonGridPresenter::ResetAllHexagons() {
    // When only active cells are rendered, a reset hides the cells instead of showing them plain.
    const auto state = _renderMode == GridRenderMode::RenderOnlyActive ? HexagonState::Hidden : HexagonState::Default;
    for (auto* const cell : _hexagons) {
        cell->SetState(state);
        cell->ResetHexagon();
        cell->SetActiveBorder(false);
    }
}

QVariantList HexagonGridPresenter::Cells() const {
    QVariantList cells;
    // The list holds pointers to the present cells, so it has to be fetched again after
    // `cellsChanged`.
    for (auto* const cell : _hexagons) cells << QVariant::fromValue(cell);
    return cells;
}

} // namespace qd
