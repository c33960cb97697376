/*
 * Three controllers that work beside the dashboard's pages. One turns the navigation path into
 * active flags and forwards product detail requests, one loads the store scene when a visit needs
 * it, and one refreshes player, store, offers and remote config when the app comes back on a
 * phone. Each does its work from subscriptions made in Initialize.
 */
#include "dashboard/shell/dashboard_controllers.h"

#include <QOperatingSystemVersion>

#include "dashboard/home/home_page_model.h"
#include "dashboard/my_cards/my_cards_page_model.h"
#include "dashboard/navigation/dashboard_navigation_model.h"
#include "dashboard/purchases/purchase_models.h"
#include "foundation/config/remote_config_model.h"
#include "foundation/widgets/overlay_loading_model.h"
#include "platform/engine/application.h"
#include "platform/engine/scene_manager.h"
#include "services/offers/private_offers_model.h"
#include "services/player/player_service.h"
#include "services/store/store_model.h"

namespace qd {

void DashboardPagesController::Initialize() {
    _navigation.CurrentPath.Subscribe(*this, [this](DashboardNavigationPath path) {
        // Both flags are written at each change, so leaving a page also clears its flag: on the
        // Store path both are false.
        _home.Active.Set(path == DashboardNavigationPath::Home);
        _myCards.Active.Set(path == DashboardNavigationPath::MyCards);
    });
    _store.RequestGenericStoreProductDetail.Subscribe(
        *this, [this](const GenericStoreProductPtr& product) { _productDetail.RequestDetail.Execute(product); });
}

void DashboardPagesController::Dispose() {
    // The overlay outlives the dashboard, and whoever would have lowered it does not.
    _overlay.Active.Set(false);
}

void StoreSceneLoader::Initialize() {
    _navigation.CurrentPath.Subscribe(*this, &StoreSceneLoader::HandleNavigationPathChange);
}

bool StoreSceneLoader::StoreSceneIsLoaded() const {
    return _scenes.IsLoaded("Store");
}

Task<> StoreSceneLoader::HandleNavigationPathChange(DashboardNavigationPath path) {
    if (path != DashboardNavigationPath::Store || _loading || StoreSceneIsLoaded()) co_return;
    // Set before the wait, because a path change during the load enters this method again and must
    // find it set.
    _loading = true;
    co_await _scenes.Load("Store");
    _loading = false;
}

void AppLifeCycleController::Initialize() {
    const auto system = QOperatingSystemVersion::currentType();
    const auto refresh = &AppLifeCycleController::AppBecameActiveFromBackground;
    // Skipping the first value keeps the state at start-up from counting as a return. Of the focus
    // values true, false, true only the last one refreshes.
    if (system == QOperatingSystemVersion::Android) _application.Focused.Skip(1).WhereTrue().Subscribe(*this, refresh);
    // Here the end of a pause counts: of false, true, false only the last one refreshes.
    if (system == QOperatingSystemVersion::IOS)
        _application.Paused.Skip(1).Where(std::logical_not()).Subscribe(*this, refresh);
}

void AppLifeCycleController::AppBecameActiveFromBackground() {
    _player.RefreshPlayer();
    _store.RequestStoreOfferUpdate.Execute();
    _offers.RequestPrivateOffersStateUpdate.Execute();
    _remoteConfig.RequestRefreshCheck.Execute();
}

} // namespace qd
