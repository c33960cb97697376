#include "dashboard/tabs/tab_bar_controller.h"

#include "dashboard/navigation/dashboard_pages_config.h"
#include "services/store/store_model.h"

namespace qd {

void TabBarController::Initialize() {
    _model.ChangeOfNavigationPathRequested.Subscribe(*this, &TabBarController::Open);
    _navigation.CurrentPath.Subscribe(*this, [this](DashboardNavigationPath path) { _model.CurrentPath.Set(path); });
}

void TabBarController::Open(DashboardNavigationPath page) {
    if (_pages.SettingOf(page).Admit(_toasts)) _navigation.Navigate.Execute(TriggerFor(page));
}

void TabBarCallToActionController::Initialize() {
    _store.StoreProductsStream().Subscribe(*this, [this](const StoreProducts& products) {
        _model.StoreCallToAction.Set(false);
        if (std::ranges::any_of(products, &StoreProduct::IsFreeAndCurrentlyAvailable))
            _model.StoreCallToAction.Set(true);
    });
}

} // namespace qd
