#pragma once

#include "domain/grid/hexagon_presenter.h"

namespace qd {

/// The cells of one goal on screen. It follows no model: the match's or a card's presenter paints it.
class HexagonGridPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList cells READ Cells CONSTANT)

public:
    HexagonGridPresenter();

    /// From the top down, each pair of rows from left to right.
    const std::vector<HexagonPresenter*>& Hexagons() const { return _hexagons; }
    /// Null where there is no cell.
    HexagonPresenter* GetHexagonAt(GridPosition position) const;
    Q_INVOKABLE QRectF visiblePartOf(int gridId) const;

    void SetRole(PlayerRole role);
    void SetAccuracy(int percent);
    void SetStrikerGrid(const std::vector<int>& redSegments, const std::vector<int>& greenSegments);
    void SetLockedSegments(const std::vector<int>& gridIds);
    void SetTooltipsEnabled(bool enabled);
    /// Takes effect with the next reset.
    void SetGridRenderMode(GridRenderMode mode) { _renderMode = mode; }
    void HighlightReflexes(GridPosition centre, const std::vector<int>& reflexes);
    void ResetAllHexagons();

private:
    QVariantList Cells() const;

    std::vector<HexagonPresenter*> _hexagons;
    PlayerRole _role = PlayerRole::Striker;
    GridRenderMode _renderMode = GridRenderMode::RenderAll;
};

} // namespace qd
