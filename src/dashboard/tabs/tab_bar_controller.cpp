/*
 * Carries tab presses to the navigation and the current path back to the tab bar's model. Home,
 * cards and store open directly, while leaderboard and league first ask the pages' config. A
 * second controller watches the store's products and sets the mark on the store's tab.
 */
#include "dashboard/tabs/tab_bar_controller.h"

#include <stdexcept>

#include "dashboard/navigation/dashboard_pages_config.h"
#include "foundation/toasts/toast_message_service.h"
#include "services/store/store_model.h"

namespace qd {

void TabBarController::Initialize() {
    _model.ChangeOfNavigationPathRequested.Subscribe(*this, &TabBarController::Open);
    _navigation.CurrentPath.Subscribe(*this, [this](DashboardNavigationPath path) { _model.CurrentPath.Set(path); });
}

void TabBarController::Open(DashboardNavigationPath page) {
    using enum DashboardNavigationPath;
    switch (page) {
    case Home:
    case MyCards:
    case Store: _navigation.Navigate.Execute(TriggerFor(page)); return;
    case Leaderboard: OpenIfEnabled(_pages.Leaderboard, page); return;
    case League: OpenIfEnabled(_pages.League, page); return;
    default: throw std::invalid_argument("path");
    }
}

void TabBarController::OpenIfEnabled(const DashboardPageSetting& setting, DashboardNavigationPath page) {
    // Filled in by PageMessage. If the page is disabled and there is no message for it, the press
    // does nothing.
    std::string message;
    if (_pages.EnablePage(setting)) _navigation.Navigate.Execute(TriggerFor(page));
    else if (_pages.PageMessage(setting, message)) _toasts.ShowNew(message);
}

void TabBarCallToActionController::Initialize() {
    _store.StoreProductsStream().Subscribe(*this, [this](const StoreProducts& products) {
        // Cleared first, so an empty list or one without a free product leaves the mark off.
        _model.StoreCallToAction.Set(false);
        if (std::ranges::any_of(products, &StoreProduct::IsFreeAndCurrentlyAvailable))
            _model.StoreCallToAction.Set(true);
    });
}

} // namespace qd
