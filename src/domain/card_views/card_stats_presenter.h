#pragma once

#include "domain/grid/hexagon_grid_presenter.h"

namespace qd {

namespace CardStatsText {
/// "+3" for a gain; "0" and "-2" as they are.
std::string Signed(int difference);
} // namespace CardStatsText

/// The four numbers of a card: absolute, or signed differences for a `Difference`.
class CardStatsPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    /// A `CardStatsModel`, or nothing for the empty block.
    QD_INPUT(QVariant, stats)
    /// The kind of card that the empty block stands for.
    QD_INPUT(QString, emptyCardType)
    /// Each has a `name`, a `text` and a `color`.
    QD_ROWS(numbers)

private:
    void OnCreate() override;
    void Draw();
};

/// Paints a card's red and green cells, or its reflexes around the centre, on a grid.
class CardGoalPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_INPUT(qd::HexagonGridPresenter*, grid)
    /// A `CardStatsModel`, or nothing for a bare goal.
    QD_INPUT(QVariant, stats)
    QD_INPUT(bool, reachOnly)

private:
    void OnCreate() override;
    void Draw();
};

} // namespace qd
