/*
 * Declares the presenters of the tab bar and of its buttons, which both read the tab bar's model.
 * A button gets its page from QML as a name and asks the pages' config whether to show itself.
 */
#pragma once

#include "dashboard/navigation/dashboard_pages_config.h"
#include "dashboard/tabs/tab_bar_model.h"
#include "platform/engine/presenter.h"

namespace qd {

class TabBarPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(bool, active)
    QD_OUTPUT(bool, storeCallToAction)
    QD_OUTPUT(bool, leaderboardsCallToAction)
    QD_OUTPUT(bool, homeCallToAction)
    QD_OUTPUT(bool, myCardsCallToAction)

private:
    void OnCreate() override;

    Inject<TabBarModel> _model{this};
};

class TabBarButtonPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_INPUT(QString, page)
    QD_OUTPUT(bool, shown)
    QD_OUTPUT(QString, currentPath)

public:
    // Only sends the request; TabBarController decides whether the page opens.
    Q_INVOKABLE void open();

private:
    void OnCreate() override;
    void CheckVisibility();
    DashboardNavigationPath Page() const;

    Inject<TabBarModel> _model{this};
    Inject<DashboardPagesConfig> _pages{this};
};

} // namespace qd
