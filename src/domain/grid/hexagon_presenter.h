#pragma once

#include <QRectF>

#include "domain/grid/hexagon_enums.h"
#include "domain/grid/hexagon_grid_utils.h"
#include "domain/match/match_enums.h"
#include "platform/engine/presenter.h"

namespace qd {

/// One cell of the goal grid. Its view fades to whatever is set last, so a repaint may start from a reset.
class HexagonPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Cells belong to a grid")
    Q_PROPERTY(int gridId READ GridId CONSTANT)
    /// What the goal's frame leaves of the cell, in fractions of the goal's size.
    Q_PROPERTY(QRectF visiblePart READ visiblePart CONSTANT)
    /// The corners of that part, clockwise, in fractions of its size.
    Q_PROPERTY(QVariantList outline READ Outline CONSTANT)
    QD_OUTPUT(QString, state)
    QD_OUTPUT(QString, role)
    QD_OUTPUT(QString, segment)
    QD_OUTPUT(QString, context)
    QD_OUTPUT(int, percent)
    /// False until there is a percentage to count from.
    QD_OUTPUT(bool, countsPercent)
    QD_OUTPUT(bool, locked)
    QD_OUTPUT(bool, activeShot)
    QD_OUTPUT(bool, tooltip)

public:
    HexagonPresenter(qd::GridPosition position, QObject* parent);

    int GridId() const;
    qd::GridPosition GridPosition() const { return _position; }
    QRectF visiblePart() const;
    QVariantList Outline() const;

    void SetRole(PlayerRole role) { _role = role; }
    void SetContext(HexagonContext context);
    void SetState(HexagonState state);
    void SetSegmentType(SegmentType type) { _segment = type; }
    void SetPercents(int percent);
    void SetLock(bool locked) { _locked = locked; }
    /// Marks the cell that is shot at, with its border and percentage, whatever else stands on it.
    void SetActiveShot() { _activeShot = true; }
    void ToggleTooltip(bool enabled);
    void ResetHexagon(HexagonState state);

private:
    void UpdateTooltip();

    const qd::GridPosition _position;
    bool _isActive = false;
    bool _isLocalPlayer = false;
    bool _tooltipEnabled = false;
};

} // namespace qd
