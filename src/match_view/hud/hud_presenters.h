#pragma once

#include "foundation/presenters/ui_presenters.h"
#include "match/hud/widget_models.h"

namespace qd {

class ShotResultTextPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(bool, active)
    /// A banner is up: the player's when the player won the round, chosen when it came up.
    QD_OUTPUT(bool, shown)
    QD_OUTPUT(bool, playerWon)
    /// "Miss", "Goal" or "Save".
    QD_OUTPUT(QString, result)

public:
    ShotResultTextPresenter() { _result = ShotResultType::Miss; }

private:
    void OnCreate() override;

    Inject<ShotResultTextModel> _model{this};
};

/// One for each place where the timer can stand.
class ActionTimerPresenter : public qd::UIWidgetPresenter {
    Q_OBJECT
    QML_ELEMENT
    /// The name of an `ActionTimerPosition`.
    QD_INPUT(QString, position)
    QD_OUTPUT(QString, label)
    QD_OUTPUT(int, seconds)
    QD_OUTPUT(qreal, fill)

Q_SIGNALS:
    /// Started that many seconds in, the ticking ends with the timer.
    void soundRequested(qreal offset);

private:
    UIWidgetModel& Model() override { return *_model; }
    void Initialize() override;
    bool ActiveCheck(bool modelActive) override;
    void UpdateRing();

    Inject<ActionTimerModel> _model{this};
};

} // namespace qd
