#pragma once

#include "dashboard_pages/card_upgrade/card_upgrade_controller.h"
#include "platform/engine/presenter.h"

namespace qd {

/// Where an upgraded value's text grows from, from its left edge (0) to its right (1): the more digits, the nearer the
/// middle.
double AfterValuePivot(int afterValue);

class CardUpgradePresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(bool, active)
    QD_OUTPUT(QString, portrait)
    QD_OUTPUT(QString, background)
    QD_OUTPUT(QString, rarity)
    /// A keeper's fourth value is its defence, a striker's its accuracy.
    QD_OUTPUT(bool, keeper)
    /// The level before the upgrade until `updateLevelText`.
    QD_OUTPUT(QString, levelText)
    /// Four, each with `before`, `after`, and the `pivot` that the after value grows from.
    QD_ROWS(values)
    /// Stats that hold only the goal cells or the reflexes of each side.
    QD_OUTPUT(QVariant, gridBefore)
    QD_OUTPUT(QVariant, gridAfter)

public:
    Q_INVOKABLE void updateLevelText();
    Q_INVOKABLE void close();

private:
    void OnCreate() override;
    void DrawValues(const UpgradeValues& values);
    void DrawGrids(const UpgradeHexagons& hexagons);

    Inject<CardUpgradeModel> _model{this};
};

} // namespace qd
