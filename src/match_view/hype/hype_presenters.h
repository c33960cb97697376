#pragma once

#include "domain/duel/duel_rules.h"
#include "match/hud/widget_models.h"
#include "platform/engine/presenter.h"

namespace qd {

/// One side's hype bar.
class HypeEmitterPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int nodeCount READ NodeCount CONSTANT)
    QD_INPUT(bool, isPlayer)
    QD_OUTPUT(int, hype)
    /// How many more nodes the card in play can earn.
    QD_OUTPUT(int, range)

public:
    static int NodeCount() { return DuelRules::HypeForBonus; }
    /// Every node plays its bonus feedback; for scene events, the match itself never asks for it.
    Q_INVOKABLE void showHypeBonus() { Q_EMIT bonusShown(); }

Q_SIGNALS:
    /// The model has the last word over the icons that flew in.
    void refreshed();
    void emitted(int firstNode, int count);
    void bonusShown();

private:
    void OnCreate() override;

    Inject<HypeEmitterModel> _model{this};
};

/// One side's bonuses. It changes only at the start of a round part, and never takes one away.
class HypeBonusIndicator : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_INPUT(bool, isPlayer)
    /// The bonuses shown without a flight: those the first round part starts with.
    QD_OUTPUT(int, count)

Q_SIGNALS:
    void gained(int first, int count);

private:
    void OnCreate() override;
    void OnAnticipation();

    Inject<HypeBonusIndicatorsModel> _model{this};
    int _previousBonusCount = 0;
    bool _isInitialized = false;
};

} // namespace qd
