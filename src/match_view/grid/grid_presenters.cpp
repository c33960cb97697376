#include "match_view/grid/grid_presenters.h"

namespace qd {

namespace {
/// The grid is two regular hexagons high and five wide.
constexpr qreal GridHeightOverWidth = 0.34641;
} // namespace

void MatchHexagonGridPresenter::OnCreate() {
    HexagonGridPresenter& grid = *_grid.Value();
    grid.SetTooltipsEnabled(_config->HexagonTooltipsEnabled);
    for (HexagonPresenter* cell : grid.Hexagons()) cell->SetContext(HexagonContext::Default);

    _model->StrikerAttributes.WhereTrue().Subscribe(
        *this, [&grid](const auto& striker) { grid.SetStrikerGrid(striker->RedSegments, striker->GreenSegments); });
    _model->ShotAccuracy.Subscribe(*this, [&grid](int percent) { grid.SetAccuracy(percent); });
    _model->LockedSegments.Subscribe(*this, [&grid](const std::vector<int>& cells) { grid.SetLockedSegments(cells); });
    CombineLatest(_model->PlayerRole, _model->StrikerPosition, _model->KeeperPosition, _model->ShowOpponent)
        .Subscribe(*this, &MatchHexagonGridPresenter::UpdateStates);
    Bind(_inPlay, _cardsPanel->MatchState.Select([](MatchState state) { return state == MatchState::InProgress; }));
}

void MatchHexagonGridPresenter::touch(qreal x, qreal y) {
    Handle([&] {
        if (const HexagonPresenter* const cell = FindClosestHexagon({x, y})) SelectHexagon(*cell);
        else Console::Write(LogType::Log, "No hexagon found");
    });
}

const HexagonPresenter* MatchHexagonGridPresenter::FindClosestHexagon(QPointF point) const {
    const HexagonPresenter* best = nullptr;
    qreal bestDistance = std::numeric_limits<qreal>::infinity();
    for (const HexagonPresenter* cell : _grid.Value()->Hexagons()) {
        if (std::ranges::count(_model->LockedSegments.Value(), cell->GridId()) > 0) continue;
        const QPointF offset = cell->visiblePart().center() - point;
        if (const qreal distance = std::hypot(offset.x(), offset.y() * GridHeightOverWidth); distance < bestDistance) {
            best = cell;
            bestDistance = distance;
        }
    }
    return best;
}

void MatchHexagonGridPresenter::SelectHexagon(const HexagonPresenter& cell) {
    auto& choice = _model->PlayerRole.Value() == PlayerRole::Striker ? _model->StrikerPosition : _model->KeeperPosition;
    if (choice.Value() == cell.GridPosition()) return;
    choice.Set(cell.GridPosition());
    Q_EMIT hexagonSelected(cell.GridId());
    _haptics->Perform();
}

void MatchHexagonGridPresenter::UpdateStates() {
    HexagonGridPresenter& grid = *_grid.Value();
    grid.SetRole(_model->PlayerRole.Value());
    grid.ResetAllHexagons();
    HexagonPresenter* const striker = ShowChoice(PlayerRole::Striker, _model->StrikerPosition.Value());
    const HexagonPresenter* const keeper = ShowChoice(PlayerRole::Keeper, _model->KeeperPosition.Value());
    if (const auto& card = _model->KeeperAttributes.Value(); keeper && card)
        grid.HighlightReflexes(keeper->GridPosition(), card->Reflexes);
    // Last, so that the shot keeps its border and its chance also within the keeper's reach.
    if (striker) striker->SetActiveShot();

    _strikerCell = striker ? striker->GridId() : -1;
    _laserVisible = striker != nullptr;
}

HexagonPresenter* MatchHexagonGridPresenter::ShowChoice(PlayerRole role, std::optional<GridPosition> position) {
    const bool isOwn = role == _model->PlayerRole.Value();
    if (!position || (!isOwn && !_model->ShowOpponent.Value())) return nullptr;
    HexagonPresenter* const cell = _grid.Value()->GetHexagonAt(*position);
    if (!cell) {
        Console::Write(LogType::Error,
                       fmt::format("{} Hexagon with position ({}, {}) not found", role, position->X, position->Y));
        return nullptr;
    }
    cell->SetRole(role);
    cell->SetContext(isOwn ? HexagonContext::Player : HexagonContext::Opponent);
    cell->SetState(HexagonState::Active);
    return cell;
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

void ZoneSelectorPresenter::select(int gridId) {
    Handle([&] { _model->PlayerPosition.Set(HexagonGridUtils::GetPositionFromId(gridId)); });
}

} // namespace qd
