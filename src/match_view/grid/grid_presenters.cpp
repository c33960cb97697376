/*
 * Keeps the hexagon grid in step with its model in both directions. A touch only writes a position
 * to the model; the subscriptions made in OnCreate resolve that position to a cell, store the cell
 * and repaint, so choices made elsewhere take the same path as the player's own. Each repaint
 * starts from a reset grid and uses the two stored cells, the player's role and the model's
 * ShowOpponent flag. ZoneSelectorPresenter mirrors the selector's flags and turns a chosen cell id
 * back into a position.
 */
#include "match_view/grid/grid_presenters.h"

namespace qd {

namespace {
/// The grid is two regular hexagons high and five wide.
constexpr qreal GridHeightOverWidth = 0.34641;
} // namespace

// The grid input must be set by now, since it is dereferenced at once and the subscriptions below
// keep the reference.
void MatchHexagonGridPresenter::OnCreate() {
    HexagonGridPresenter& grid = *_grid.Value();
    if (_config->HexagonTooltipsEnabled && _showTooltips.Value()) grid.SetTooltipsEnabled(true);
    for (HexagonPresenter* cell : grid.Hexagons()) cell->SetContext(HexagonContext::Default);

    // A position with no cell leaves the cell shown before.
    const auto follow = [this, &grid](HexagonPresenter*& chosen, PlayerRole role) {
        // The returned handler holds a reference to the member it fills, _strikerHexagon or
        // _keeperHexagon, so one body serves both roles. An empty position stores null, which
        // takes that role's cell off the grid at the repaint.
        return [this, &grid, &chosen, role](const std::optional<GridPosition>& position) {
            HexagonPresenter* const cell = position ? grid.GetHexagonAt(*position) : nullptr;
            if (position && !cell) {
                Console::Write(LogType::Error, fmt::format("{} Hexagon with position ({}, {}) not found", role,
                                                           position->X, position->Y));
                return;
            }
            chosen = cell;
            UpdateStates();
        };
    };
    _model->StrikerPosition.Subscribe(*this, follow(_strikerHexagon, PlayerRole::Striker));
    _model->KeeperPosition.Subscribe(*this, follow(_keeperHexagon, PlayerRole::Keeper));
    // WhereTrue holds back empty attributes, which the handlers here and below could not
    // dereference.
    _model->StrikerAttributes.WhereTrue().Subscribe(
        *this, [&grid](const auto& striker) { grid.SetStrikerGrid(striker->RedSegments, striker->GreenSegments); });
    _model->KeeperAttributes.WhereTrue().Subscribe(*this,
                                                   [this](const auto& keeper) { _currentReflexes = keeper->Reflexes; });
    _model->ShowOpponent.Subscribe(*this, &MatchHexagonGridPresenter::UpdateStates);
    // The role is stored before the repaint because ShowChoice compares against it to tell the
    // player's cell from the opponent's.
    _model->PlayerRole.Subscribe(*this, [this, &grid](PlayerRole role) {
        _playerRole = role;
        grid.SetRole(role);
        if (_strikerHexagon) UpdateStates();
    });
    _model->ShotAccuracy.Subscribe(*this, [&grid](int percent) { grid.SetAccuracy(percent); });
    _model->LockedSegments.Subscribe(*this, [&grid](const std::vector<int>& cells) { grid.SetLockedSegments(cells); });
    Bind(_laserVisible, CombineLatest(_model->PlayerRole, _model->ShowOpponent).Select([](PlayerRole role, bool both) {
        return role == PlayerRole::Striker || both;
    }));
    Bind(_inPlay, _cardsPanel->MatchState.Select([](MatchState state) { return state == MatchState::InProgress; }));
}

void MatchHexagonGridPresenter::touch(qreal x, qreal y) {
    Handle([&] {
        // The haptic pulse answers a changed choice only: touching the cell already chosen makes
        // SelectHexagon return false.
        const HexagonPresenter* const cell = FindClosestHexagon({x, y});
        if (!cell) Console::Write(LogType::Log, "No hexagon found");
        else if (SelectHexagon(cell->GridPosition())) _haptics->Perform();
    });
}

// Returns null when every cell is locked. On equal distances the cell listed first wins, because
// the comparison is strict.
const HexagonPresenter* MatchHexagonGridPresenter::FindClosestHexagon(QPointF point) const {
    const HexagonPresenter* best = nullptr;
    qreal bestDistance = std::numeric_limits<qreal>::infinity();
    for (const HexagonPresenter* cell : _grid.Value()->Hexagons()) {
        if (std::ranges::count(_model->LockedSegments.Value(), cell->GridId()) > 0) continue;
        const QPointF offset = cell->visiblePart().center() - point;
        // Both offsets are fractions, x of the width and y of the height, so y is scaled to put
        // both in units of the width. An offset of 0.2 down counts as about 0.069 and is nearer
        // than 0.1 across.
        if (const qreal distance = std::hypot(offset.x(), offset.y() * GridHeightOverWidth); distance < bestDistance) {
            best = cell;
            bestDistance = distance;
        }
    }
    return best;
}

bool MatchHexagonGridPresenter::SelectHexagon(GridPosition position) {
    HexagonPresenter* const cell = _grid.Value()->GetHexagonAt(position);
    if (!cell) return false;
    const bool keeps = _playerRole == PlayerRole::Keeper;
    // Compares with the cell of the player's own role only, so the player may pick the cell the
    // opponent holds.
    if ((keeps ? _keeperHexagon : _strikerHexagon) == cell) return false;
    (keeps ? _model->KeeperPosition : _model->StrikerPosition).Set(cell->GridPosition());
    Q_EMIT hexagonSelected(cell->GridId());
    return true;
}

void MatchHexagonGridPresenter::UpdateStates() {
    HexagonGridPresenter& grid = *_grid.Value();
    // Clears what the last repaint left, including the old reflex highlights, before anything is
    // painted.
    grid.ResetAllHexagons();
    const bool both = _model->ShowOpponent.Value();
    const bool showStriker = _strikerHexagon && (_playerRole == PlayerRole::Striker || both);
    if (showStriker) ShowChoice(*_strikerHexagon, PlayerRole::Striker);
    if (_keeperHexagon && (_playerRole == PlayerRole::Keeper || both)) {
        ShowChoice(*_keeperHexagon, PlayerRole::Keeper);
        grid.HighlightReflexes(_keeperHexagon->GridPosition(), _currentReflexes);
    }
    // Last, so that the shot keeps its border and its chance also within the keeper's reach.
    if (showStriker) _strikerHexagon->SetActiveShot();
    // Follows the striker even while that choice is not painted; laserVisible decides separately
    // whether the laser shows.
    _strikerCell = _strikerHexagon ? _strikerHexagon->GridId() : -1;
}

void MatchHexagonGridPresenter::ShowChoice(HexagonPresenter& cell, PlayerRole role) {
    cell.SetRole(role);
    cell.SetContext(role == _playerRole ? HexagonContext::Player : HexagonContext::Opponent);
    cell.SetState(HexagonState::Active);
}

void ZoneSelectorPresenter::OnCreate() {
    Bind(_active, _model->Active);
    Bind(_selectionEnabled, _model->SelectionEnabled);
    Bind(_hintActive, _model->HintActive);
    Bind(_role, _model->PlayerRole);
    _model->HintActive.WhereTrue().Subscribe(*this, [this] {
        const bool keeps = _model->PlayerRole.Value() == PlayerRole::Keeper;
        _hintTerm = keeps ? QStringLiteral("SELECT YOUR DEFENSE") : QStringLiteral("AIM YOUR SHOT");
    });
}

// Writes the position alone and leaves the rest to whoever watches the model.
void ZoneSelectorPresenter::select(int gridId) {
    Handle([&] { _model->PlayerPosition.Set(HexagonGridUtils::GetPositionFromId(gridId)); });
}

} // namespace qd
