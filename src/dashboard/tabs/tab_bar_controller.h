#pragma once

#include "dashboard/tabs/tab_bar_model.h"

namespace qd {

class ToastMessageService;
struct DashboardPagesConfig;
struct StoreModel;

class TabBarController : public Owner {
public:
    TabBarController(TabBarModel& model, DashboardNavigationModel& navigation, ToastMessageService& toasts,
                     DashboardPagesConfig& pages, StoreModel& store)
        : _model(model), _navigation(navigation), _toasts(toasts), _pages(pages), _store(store) {}

    void Initialize();

private:
    void Open(DashboardNavigationPath page);

    TabBarModel& _model;
    DashboardNavigationModel& _navigation;
    ToastMessageService& _toasts;
    DashboardPagesConfig& _pages;
    StoreModel& _store;
};

} // namespace qd
