#pragma once

#include "domain/grid/hexagon_grid_model.h"
#include "domain/grid/hexagon_grid_presenter.h"
#include "foundation/sound/haptic_feedback_manager.h"
#include "match/hud/widget_models.h"
#include "match/session/match_kind.h"
#include "platform/engine/presenter.h"

namespace qd {

/// Paints the goal grid from its model, and turns a touch into the choice of a cell.
class MatchHexagonGridPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_INPUT(qd::HexagonGridPresenter*, grid)
    /// This grid may show the cells' tooltips.
    QD_INPUT(bool, showTooltips)
    QD_OUTPUT(bool, inPlay)
    QD_OUTPUT(bool, laserVisible)
    /// Where the laser points; -1 while the striker has no cell.
    QD_OUTPUT(int, strikerCell)

public:
    /// Chooses the unlocked cell nearest to a point, given in fractions of the grid's size.
    Q_INVOKABLE void touch(qreal x, qreal y);

Q_SIGNALS:
    void hexagonSelected(int gridId);

private:
    void OnCreate() override;
    const HexagonPresenter* FindClosestHexagon(QPointF point) const;
    bool SelectHexagon(GridPosition position);
    void UpdateStates();
    void ShowChoice(HexagonPresenter& cell, PlayerRole role);

    Inject<HexagonGridModel> _model{this};
    Inject<MatchConfig> _config{this};
    Inject<CardsPanelModel> _cardsPanel{this};
    Inject<HapticFeedbackManager> _haptics{this};
    HexagonPresenter* _strikerHexagon = nullptr;
    HexagonPresenter* _keeperHexagon = nullptr;
    std::vector<int> _currentReflexes;
    PlayerRole _playerRole = PlayerRole::Striker;
};

class ZoneSelectorPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(bool, active)
    QD_OUTPUT(bool, selectionEnabled)
    QD_OUTPUT(bool, hintActive)
    QD_OUTPUT(QString, role)
    /// The term of the hint, for the role the player had when it came up.
    QD_OUTPUT(QString, hintTerm)

public:
    Q_INVOKABLE void select(int gridId);

private:
    void OnCreate() override;

    Inject<ZoneSelectorModel> _model{this};
};

} // namespace qd
