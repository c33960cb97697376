#pragma once

#include "domain/grid/hexagon_presenter.h"

namespace qd {

/// The cells of one goal on screen. It follows no model: the match's or a card's presenter paints it.
class HexagonGridPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList cells READ Cells NOTIFY cellsChanged)
    /// The height of the grid's frame; the cells are half as high.
    Q_PROPERTY(qreal height MEMBER _height NOTIFY heightChanged)
    /// From the units of the cell template to those of the view.
    Q_PROPERTY(qreal scaleFactor READ ScaleFactor NOTIFY heightChanged)

public:
    HexagonGridPresenter();

    /// From the top down, each pair of rows from left to right. A rebuild replaces them.
    const std::vector<HexagonPresenter*>& Hexagons() const { return _hexagons; }
    qreal ScaleFactor() const { return _height * 0.5 / HexagonTemplate::Height; }
    /// Null where there is no cell.
    HexagonPresenter* GetHexagonAt(GridPosition position) const;
    Q_INVOKABLE QRectF visiblePartOf(int gridId) const;

    /// Builds the cells anew, with the grid's role, context and tooltips, and resets them.
    void CreateGrid();
    void SetRole(PlayerRole role);
    void SetAccuracy(int percent);
    void SetStrikerGrid(const std::vector<int>& redSegments, const std::vector<int>& greenSegments);
    void SetLockedSegments(const std::vector<int>& gridIds);
    void SetTooltipsEnabled(bool enabled);
    /// Takes effect with the next reset.
    void SetGridRenderMode(GridRenderMode mode) { _renderMode = mode; }
    void HighlightReflexes(GridPosition centre, const std::vector<int>& reflexes);
    void ResetAllHexagons();

Q_SIGNALS:
    void cellsChanged();
    void heightChanged();

private:
    QVariantList Cells() const;

    std::vector<HexagonPresenter*> _hexagons;
    qreal _height = 0;
    PlayerRole _role = PlayerRole::Striker;
    GridRenderMode _renderMode = GridRenderMode::RenderAll;
    bool _tooltipsEnabled = false;
};

} // namespace qd
