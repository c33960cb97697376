#include "domain/grid/hexagon_presenter.h"

#include <QPolygonF>

namespace qd {
namespace {

/// The goal is five cells wide and two high; the outer columns and rows reach past its frame.
QPolygonF CornersInsideGoal(GridPosition position) {
    constexpr QSizeF Goal(5, 2);
    const QPointF centre(0.25 + 0.75 * position.X, 2.5 - position.Y);
    QPolygonF corners;
    for (const QPointF offset : {QPointF(-0.25, -0.5), {0.25, -0.5}, {0.5, 0}, {0.25, 0.5}, {-0.25, 0.5}, {-0.5, 0}}) {
        const QPointF corner = centre + offset;
        if (QRectF({}, Goal).contains(corner))
            corners << QPointF(corner.x() / Goal.width(), corner.y() / Goal.height());
    }
    return corners;
}

} // namespace

HexagonPresenter::HexagonPresenter(qd::GridPosition position, QObject* parent) : QObject(parent), _position(position) {
    SetRole(PlayerRole::Striker);
    SetSegmentType(SegmentType::Default);
    SetContext(HexagonContext::Player);
    SetState(HexagonState::Default);
}

int HexagonPresenter::GridId() const {
    return HexagonGridUtils::GetIdFromPosition(_position);
}

QRectF HexagonPresenter::visiblePart() const {
    return CornersInsideGoal(_position).boundingRect();
}

QVariantList HexagonPresenter::Outline() const {
    const QRectF bounds = visiblePart();
    QVariantList outline;
    for (const QPointF corner : CornersInsideGoal(_position))
        outline << QPointF((corner.x() - bounds.x()) / bounds.width(), (corner.y() - bounds.y()) / bounds.height());
    return outline;
}

void HexagonPresenter::SetContext(HexagonContext context) {
    _context = context;
    if (context != HexagonContext::Default) _isLocalPlayer = context == HexagonContext::Player;
    UpdateTooltip();
}

void HexagonPresenter::SetState(HexagonState state) {
    _state = state;
    _isActive = state == HexagonState::Active;
    UpdateTooltip();
}

void HexagonPresenter::SetPercents(int percent) {
    _percent = percent;
    _countsPercent = true;
}

void HexagonPresenter::ToggleTooltip(bool enabled) {
    _tooltipEnabled = enabled;
    UpdateTooltip();
}

void HexagonPresenter::ResetHexagon(HexagonState state) {
    SetState(state);
    _activeShot = false;
}

void HexagonPresenter::UpdateTooltip() {
    _tooltip = _isActive && _tooltipEnabled && _isLocalPlayer;
}

} // namespace qd
