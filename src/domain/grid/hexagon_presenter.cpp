/*
 * Holds what one goal cell shows and works out its geometry. Most setters store their value and
 * then recompute whether the percentage and the tooltip show, from the state, the role, the local
 * player flag and the tooltip switch. The geometry is exposed as constant properties, so the cell
 * must be initialized before a view binds to it.
 */
#include "domain/grid/hexagon_presenter.h"

namespace qd {

HexagonPresenter::HexagonPresenter(QObject* parent) : QObject(parent) {
    _state = _hexagonState;
    _segment = SegmentType::Default;
}

void HexagonPresenter::Initialize(int gridId, qd::GridPosition position, QPointF anchoredPosition, bool alignText) {
    _gridId = gridId;
    _position = position;
    _anchoredPosition = anchoredPosition;
    if (!alignText) return;
    // Only the rows at 2.5 and 0.5 pass these tests; the rows between keep the default alignment
    // and pivot.
    if (position.Y > 2) {
        _percentAlignment = "Bottom";
        _lockPivot = {0.5, 0.2};
    } else if (position.Y < 1) {
        _percentAlignment = "Top";
        _lockPivot = {0.5, 0.8};
    }
    if (position.X == 0) _percentAnchors = {0.3, 1};
    else if (std::abs(position.X - 6) < 0.1f) _percentAnchors = {0, 0.7};
}

QRectF HexagonPresenter::Place() const {
    using namespace HexagonTemplate;
    // The anchored position grows upwards and the result downwards, so y is flipped. An anchored y
    // of 0 puts the centre at 138.564, on the frame's lower edge.
    const QPointF centre(_anchoredPosition.x(), Frame.height() - _anchoredPosition.y());
    return {centre - QPointF(Width / 2, Height / 2), QSizeF(Width, Height)};
}

QRectF HexagonPresenter::visiblePart() const {
    // A cell centred on the lower edge keeps only its upper half, which is 0.25 of the frame's
    // height.
    const QRectF inside = Place() & QRectF({}, HexagonTemplate::Frame);
    const QSizeF frame = HexagonTemplate::Frame;
    return {inside.x() / frame.width(), inside.y() / frame.height(), inside.width() / frame.width(),
            inside.height() / frame.height()};
}

void HexagonPresenter::SetRole(PlayerRole role) {
    _playerRole = role;
    _role = role;
    _percentShown = role == PlayerRole::Striker && _hexagonState == HexagonState::Active;
}

void HexagonPresenter::SetContext(HexagonContext context) {
    _context = context;
    // The default context leaves the flag as it was, so a cell of the local player keeps its
    // tooltip.
    if (context != HexagonContext::Default) _isLocalPlayer = context == HexagonContext::Player;
    UpdateFill(_hexagonState);
}

void HexagonPresenter::SetState(HexagonState state) {
    UpdateFill(state);
    _hexagonState = state;
    _state = state;
}

void HexagonPresenter::SetPercents(int percent) {
    // After 40 and then 70 the count starts at 40; setting 70 again must not move that start to
    // 70.
    if (percent != _percent.Value()) {
        _countedFrom = _percent.Value();
        _percent = percent;
    }
    _countsPercent = true;
}

// Call this after the state, role, context and tooltip are set, since each of those setters
// recomputes the percentage's visibility and may hide it again.
void HexagonPresenter::SetActiveShot() {
    _activeBorder = true;
    _percentShown = true;
}

void HexagonPresenter::ToggleTooltip(bool enabled) {
    _tooltipEnabled = enabled;
    UpdateFill(_hexagonState);
}

void HexagonPresenter::ResetHexagon() {
    _percentShown = false;
}

void HexagonPresenter::UpdateFill(HexagonState state) {
    _percentShown = state == HexagonState::Active && _playerRole == PlayerRole::Striker;
    _tooltip = state == HexagonState::Active && _tooltipEnabled && _isLocalPlayer;
}

} // namespace qd
