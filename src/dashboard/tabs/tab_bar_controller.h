/*
 * Two controllers around one kind of model: the first joins the tab bar to the navigation, the
 * second keeps the store's mark up to date. Both hold plain references, so what is passed in must
 * outlive them.
 */
#pragma once

#include "dashboard/tabs/tab_bar_model.h"

namespace qd {

class ToastMessageService;
struct DashboardPagesConfig;
struct DashboardPageSetting;
struct StoreModel;

class TabBarController : public Owner {
public:
    TabBarController(TabBarModel& model, DashboardNavigationModel& navigation, ToastMessageService& toasts,
                     DashboardPagesConfig& pages)
        : _model(model), _navigation(navigation), _toasts(toasts), _pages(pages) {}

    void Initialize();

private:
    // Throws std::invalid_argument for a path that it has no case for.
    void Open(DashboardNavigationPath page);
    // Where the config disables the page, its message, if any, is shown as a toast instead.
    void OpenIfEnabled(const DashboardPageSetting& setting, DashboardNavigationPath page);

    TabBarModel& _model;
    DashboardNavigationModel& _navigation;
    ToastMessageService& _toasts;
    DashboardPagesConfig& _pages;
};

/// Marks the store's tab while the store has something free to take.
class TabBarCallToActionController : public Owner {
public:
    TabBarCallToActionController(StoreModel& store, TabBarModel& model) : _store(store), _model(model) {}

    void Initialize();

private:
    StoreModel& _store;
    TabBarModel& _model;
};

} // namespace qd
