/*
 * Binds the tab bar's model to QML and decides which buttons are shown. A press goes to the model
 * as a request, which TabBarController answers.
 */
#include "dashboard/tabs/tab_bar_presenters.h"

namespace qd {

void TabBarPresenter::OnCreate() {
    Bind(_active, _model->Active);
    Bind(_storeCallToAction, _model->StoreCallToAction);
    Bind(_leaderboardsCallToAction, _model->LeaderboardsCallToAction);
    Bind(_homeCallToAction, _model->HomeCallToAction);
    Bind(_myCardsCallToAction, _model->MyCardsCallToAction);
}

void TabBarButtonPresenter::OnCreate() {
    Bind(_currentPath, _model->CurrentPath);
    // Worked out here at creation, so the page input must be set by then.
    CheckVisibility();
}

void TabBarButtonPresenter::CheckVisibility() {
    if (Page() == DashboardNavigationPath::Leaderboard) _shown = _pages->ShowPage(_pages->Leaderboard);
    else if (Page() == DashboardNavigationPath::League) _shown = _pages->ShowPage(_pages->League);
    else _shown = true;
}

DashboardNavigationPath TabBarButtonPresenter::Page() const {
    // The text must name a value of the enum, such as Store; there is no fallback page for other
    // text.
    return ParseEnum<DashboardNavigationPath>(page().toStdString()).value();
}

void TabBarButtonPresenter::open() {
    Handle([&] { _model->ChangeOfNavigationPathRequested.Execute(Page()); });
}

} // namespace qd
