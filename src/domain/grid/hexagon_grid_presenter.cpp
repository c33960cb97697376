#include "domain/grid/hexagon_grid_presenter.h"

namespace qd {
namespace {

constexpr int Columns = 7;

bool Lists(const std::vector<int>& gridIds, const HexagonPresenter& cell) {
    return std::ranges::find(gridIds, cell.GridId()) != gridIds.end();
}

} // namespace

HexagonGridPresenter::HexagonGridPresenter() {
    for (int row = 2; row >= 0; --row) {
        for (int column = 0; column < Columns; ++column) {
            const GridPosition position{float(column), float(row) + (column % 2 == 1 ? 0.5f : 0)};
            if (position.Y > 0) _hexagons.push_back(new HexagonPresenter(position, this));
        }
    }
}

HexagonPresenter* HexagonGridPresenter::GetHexagonAt(GridPosition position) const {
    const auto found = std::ranges::find(_hexagons, position, &HexagonPresenter::GridPosition);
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
        if (Lists(redSegments, *cell)) cell->SetSegmentType(SegmentType::Red);
        else cell->SetSegmentType(Lists(greenSegments, *cell) ? SegmentType::Green : SegmentType::Default);
        cell->SetContext(HexagonContext::Default);
    }
}

void HexagonGridPresenter::SetLockedSegments(const std::vector<int>& gridIds) {
    for (auto* const cell : _hexagons) cell->SetLock(Lists(gridIds, *cell));
}

void HexagonGridPresenter::SetTooltipsEnabled(bool enabled) {
    for (auto* const cell : _hexagons) cell->ToggleTooltip(enabled);
}

void HexagonGridPresenter::HighlightReflexes(GridPosition centre, const std::vector<int>& reflexes) {
    for (const int gridId : HexagonGridUtils::GetReflexCells(centre, reflexes)) {
        auto* const cell = GetHexagonAt(HexagonGridUtils::GetPositionFromId(gridId));
        cell->SetState(HexagonState::Highlighted);
        cell->SetRole(PlayerRole::Keeper);
        cell->SetContext(_role == PlayerRole::Striker ? HexagonContext::Opponent : HexagonContext::Player);
    }
}

void HexagonGridPresenter::ResetAllHexagons() {
    const auto state = _renderMode == GridRenderMode::RenderOnlyActive ? HexagonState::Hidden : HexagonState::Default;
    for (auto* const cell : _hexagons) cell->ResetHexagon(state);
}

QVariantList HexagonGridPresenter::Cells() const {
    QVariantList cells;
    for (auto* const cell : _hexagons) cells << QVariant::fromValue(cell);
    return cells;
}

} // namespace qd
