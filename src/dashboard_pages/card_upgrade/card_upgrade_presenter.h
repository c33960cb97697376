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
    /// These two show the card before the upgrade until `updateLevelText`.
    QD_OUTPUT(QVariant, card)
    QD_OUTPUT(QString, levelText)
    QD_OUTPUT(QVariant, statsBefore)
    QD_OUTPUT(QVariant, statsAfter)
    /// Four, each with `name`, `before`, `after`, and the `pivot` that the after value grows from.
    QD_ROWS(values)

public:
    Q_INVOKABLE void updateLevelText();
    Q_INVOKABLE void close();

private:
    void OnCreate() override;
    void Draw(const CardUpgradeValues& values);
    void ShowCard(const CardAtLevel& card);

    Inject<CardUpgradeModel> _model{this};
};

} // namespace qd
