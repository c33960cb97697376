/*
 * Gives QML the currencies bar, a button that opens the store and the source of the flying icons.
 * The bar and the button reach the store by different ways: the bar sets a category in
 * PlayerCurrenciesBarModel, while the button executes the navigation commands itself and names no
 * category.
 */
#pragma once

#include "app/navigation/core_navigation_model.h"
#include "dashboard/bars/currencies_bar_model.h"
#include "dashboard/navigation/dashboard_navigation_model.h"
#include "platform/engine/presenter.h"
#include "platform/runtime/message_broker.h"

namespace qd {

class PlayerCurrenciesBarPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(int, coins)
    QD_OUTPUT(int, gems)
    QD_OUTPUT(int, energy)
    QD_OUTPUT(QString, coinsWithIcon)
    QD_OUTPUT(QString, gemsWithIcon)

public:
    Q_INVOKABLE void openCoins() { OpenStoreAt(StoreCategory::GlintCoins); }
    Q_INVOKABLE void openGems() { OpenStoreAt(StoreCategory::Gems); }
    Q_INVOKABLE void openEnergy() { OpenStoreAt(StoreCategory::Energy); }

private:
    void OnCreate() override;
    void OpenStoreAt(StoreCategory category);

    Inject<PlayerCurrenciesBarModel> _model{this};
};

/// Opens the store page, and goes back to the dashboard first from anywhere else.
class OpenStoreButtonPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void handleOpenStore();

private:
    Inject<DashboardNavigationModel> _navigation{this};
    Inject<CoreNavigationModel> _coreNavigation{this};
};

// Turns one EmitCurrenciesEvent into a run of signals, sent in one go with the same currency and
// origin, so any spread between the icons is up to the view.
class PlayerCurrenciesEmitterPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT

Q_SIGNALS:
    /// Once for each icon.
    void emitted(QString currency, QPointF origin);

private:
    void OnCreate() override;

    Inject<MessageBroker> _messages{this};
};

} // namespace qd
