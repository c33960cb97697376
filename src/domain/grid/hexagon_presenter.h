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
    /// The whole cell, in the units of the cell template, from the grid's top left.
    Q_PROPERTY(QRectF place READ Place CONSTANT)
    /// What of the cell lies inside the grid's frame, in fractions of the frame's size.
    Q_PROPERTY(QRectF visiblePart READ visiblePart CONSTANT)
    /// "Top", "Bottom", or empty where the cell template's alignment stands.
    Q_PROPERTY(QString percentAlignment READ PercentAlignment CONSTANT)
    /// The left and right anchors of the percent text, in fractions of the cell's width.
    Q_PROPERTY(QPointF percentAnchors READ PercentAnchors CONSTANT)
    /// The point of the lock symbol that stays on the cell's centre, in fractions of the symbol, from its bottom left.
    Q_PROPERTY(QPointF lockPivot READ LockPivot CONSTANT)
    QD_OUTPUT(QString, state)
    QD_OUTPUT(QString, role)
    QD_OUTPUT(QString, segment)
    QD_OUTPUT(QString, context)
    QD_OUTPUT(int, percent)
    /// False until there is a percentage to count from.
    QD_OUTPUT(bool, countsPercent)
    /// Where a count to `percent` starts: the percentage set before it, also when the count to that one still runs.
    QD_OUTPUT(int, countedFrom)
    QD_OUTPUT(bool, percentShown)
    QD_OUTPUT(bool, locked)
    QD_OUTPUT(bool, activeBorder)
    QD_OUTPUT(bool, tooltip)

public:
    explicit HexagonPresenter(QObject* parent);

    /// `anchoredPosition` is the cell's centre in the units of the cell template, from the grid's bottom left.
    void Initialize(int gridId, qd::GridPosition position, QPointF anchoredPosition, bool alignText);

    int GridId() const { return _gridId; }
    qd::GridPosition GridPosition() const { return _position; }
    QRectF Place() const;
    QRectF visiblePart() const;
    QString PercentAlignment() const { return _percentAlignment; }
    QPointF PercentAnchors() const { return _percentAnchors; }
    QPointF LockPivot() const { return _lockPivot; }

    void SetRole(PlayerRole role);
    void SetContext(HexagonContext context);
    void SetState(HexagonState state);
    void SetSegmentType(SegmentType type) { _segment = type; }
    void SetPercents(int percent);
    void SetLock(bool locked) { _locked = locked; }
    /// Marks the cell that is shot at, with its border and percentage, whatever else stands on it.
    void SetActiveShot();
    void SetActiveBorder(bool shown) { _activeBorder = shown; }
    void ToggleTooltip(bool enabled);
    void ResetHexagon();

private:
    void UpdateFill(HexagonState state);

    int _gridId = -1;
    qd::GridPosition _position;
    QPointF _anchoredPosition;
    QString _percentAlignment;
    QPointF _percentAnchors{0, 1};
    QPointF _lockPivot{0.5, 0.5};
    HexagonState _hexagonState = HexagonState::Default;
    PlayerRole _playerRole = PlayerRole::Striker;
    bool _isLocalPlayer = false;
    bool _tooltipEnabled = false;
};

/// The cell template's size, in its own units: a regular hexagon with its points to the sides.
namespace HexagonTemplate {
constexpr qreal Width = 80;
constexpr qreal Height = 69.282;
/// The grid's frame holds five cells side by side and two above each other.
constexpr QSizeF Frame(5 * Width, 2 * Height);
} // namespace HexagonTemplate

} // namespace qd
