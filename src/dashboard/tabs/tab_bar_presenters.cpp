#include "dashboard/tabs/tab_bar_presenters.h"

namespace qd {

void TabBarButtonPresenter::OnCreate() {
    Bind(_currentPath, _model->CurrentPath);
    _shown = _pages->SettingOf(Page()).Show;
}

DashboardNavigationPath TabBarButtonPresenter::Page() const {
    return ParseEnum<DashboardNavigationPath>(page().toStdString()).value();
}

void TabBarButtonPresenter::open() {
    Handle([&] { _model->ChangeOfNavigationPathRequested.Execute(Page()); });
}

} // namespace qd
