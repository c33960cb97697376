/*
 * Fills containers for two scopes, the signed-in user and the dashboard. `InstallDashboard` runs a
 * fixed sequence of installers; the third, `InstallDashboardBindings`, adds the shared bindings,
 * three groups of which have functions of their own. Nothing is constructed by hand: a `Bind`
 * names a type and leaves its making and starting to the container. Since the order of binding is
 * also the order of starting, moving a line can change what is already running when an object
 * starts.
 */
#include "backend/hosted/debug_service.h"
#include "composition/scenes.h"
#include "dashboard/ads/ads_reward_provider_controller.h"
#include "dashboard/bars/bar_controllers.h"
#include "dashboard/bars/currencies_bar_model.h"
#include "dashboard/dashboard_shell_installer.h"
#include "dashboard/debug/dashboard_debug_controller.h"
#include "dashboard/drop_rates/drop_rates_button_controller.h"
#include "dashboard/home_installers.h"
#include "dashboard/navigation/dashboard_navigation_model.h"
#include "dashboard/navigation/dashboard_pages_config.h"
#include "dashboard/pack_stack/open_ready_stack_controller.h"
#include "dashboard/profile/player_profile_popup_controller.h"
#include "dashboard/profile/player_profile_popup_model.h"
#include "dashboard/purchases/purchase_models.h"
#include "dashboard/reveal/drop_opener.h"
#include "dashboard/shell/dashboard_controllers.h"
#include "dashboard/tabs/tab_bar_controller.h"
#include "dashboard/tabs/tab_bar_model.h"
#include "dashboard/weekly_group/leaderboard_group_dialog_controller.h"
#include "dashboard_pages/card_pages_installer.h"
#include "dashboard_pages/ladders_installers.h"
#include "dashboard_pages/leaderboards/leaderboards_service.h"
#include "dashboard_pages/private_offer/dashboard_private_offer_controller.h"
#include "dashboard_pages/products/generic_store_product_detail_controller.h"
#include "dashboard_pages/purchase_complete/purchase_complete_scene_loader.h"
#include "dashboard_pages/purchase_complete/purchase_complete_trigger_service.h"
#include "dashboard_pages/purchase_complete/unfinished_purchase_completer.h"
#include "dashboard_pages/reward_tickets/reward_dialog_controllers.h"
#include "dashboard_pages/reward_tickets/reward_ticket_service.h"
#include "domain/config/remote_config_initializer.h"
#include "domain/containers/catalog_model.h"
#include "domain/player/player_model.h"
#include "foundation/config/remote_configuration_fetcher.h"
#include "foundation/widgets/general_popup_model.h"
#include "foundation/widgets/overlay_loading_model.h"
#include "platform/engine/scene_manager.h"
#include "platform/runtime/container.h"
#include "services/ads/ads_service.h"
#include "services/packs/drop_container_creator_service.h"
#include "services/player/guest_account_linked_controller.h"
#include "services/services_installer.h"
#include "services/store/store_service.h"
#include "tutorial/guide/guide_installers.h"

namespace qd {
namespace {

// Goes in ahead of the tab bar and the pop-ups, so the page configuration and the life-cycle
// controller are bound before them.
void InstallServicesUsedInTheScopeOfDashboard(Container& dashboard) {
    dashboard.Bind<DashboardDebugController>();
    dashboard.Bind<DebugService>();
    // Both names are plain strings that the compiler cannot check against the type, so renaming
    // `DashboardPagesConfig` leaves them as they are.
    BindRemoteConfiguration<DashboardPagesConfig>(dashboard, "dashboardPagesConfig",
                                                  "DashboardPagesConfigurationFetcher");
    dashboard.Bind<GuestAccountLinkedController>();
    dashboard.Bind<AppLifeCycleController>();
    dashboard.Bind<RemoteConfigRefresher>();
}

// Most pairs of model and controller here put the model first, as with the tab bar. The private
// offer has its controller first, and the purchase trigger its service before its model, so
// sorting this list would change the order of starting.
void InstallCommonDashboardComponents(Container& dashboard) {
    dashboard.Bind<TabBarModel>();
    dashboard.Bind<TabBarController>();
    dashboard.Bind<TabBarCallToActionController>();
    dashboard.Bind<PlayerCurrenciesBarModel>();
    dashboard.Bind<PlayerCurrenciesBarController>();
    dashboard.Bind<DropRevealModel>();
    dashboard.Bind<DropRevealSceneLoader>();
    dashboard.Bind<DropRatesButtonModel>();
    dashboard.Bind<DropRatesButtonController>();
    dashboard.Bind<OpenReadyStackModel>();
    dashboard.Bind<OpenReadyStackController>();
    dashboard.Bind<PurchaseCompleteTriggerService>();
    dashboard.Bind<PurchaseCompleteSceneLoader>();
    dashboard.Bind<PurchaseCompleteTriggerModel>();
    dashboard.Bind<UnfinishedPurchaseCompleter>();
    dashboard.Bind<RewardTicketService>();
    dashboard.Bind<EventRewardDialogModel>();
    dashboard.Bind<EventRewardDialogController>();
    dashboard.Bind<LeaderboardRewardDialogModel>();
    dashboard.Bind<LeaderboardRewardDialogController>();
    dashboard.Bind<LeaderboardGroupDialogModel>();
    dashboard.Bind<LeaderboardGroupDialogController>();
    dashboard.Bind<PlayerProfilePopupModel>();
    dashboard.Bind<PlayerProfilePopupController>();
    dashboard.Bind<AdButtonStateComputer>();
    dashboard.Bind<DashboardPrivateOfferController>();
    dashboard.Bind<DashboardPrivateOfferModel>();
}

void InstallStoreRelatedComponents(Container& dashboard) {
    // Here too the controller precedes its model, with the scene loader between them.
    dashboard.Bind<GenericStoreProductDetailController>();
    dashboard.Bind<StoreSceneLoader>();
    dashboard.Bind<GenericStoreProductDetailModel>();
}

/// What the whole dashboard shares, in the order in which it is made and started.
void InstallDashboardBindings(Container& dashboard) {
    // First of the shared bindings, yet behind navigation and leaderboards, which
    // `InstallDashboard` puts in earlier.
    dashboard.Bind<DashboardPagesController>();
    dashboard.Bind<AdsRewardProviderController>();
    InstallServicesUsedInTheScopeOfDashboard(dashboard);
    InstallCommonDashboardComponents(dashboard);
    InstallStoreRelatedComponents(dashboard);
    // The play page and the guide's triggers follow the three groups, so the shared models are
    // bound by the time these are.
    InstallPlayPage(dashboard);
    InstallDashboardGuideTriggers(dashboard);
}

} // namespace

// Separate from `InstallDashboard`, which does not call it, so the user's services and the energy
// bar can live in another container. The services go in before the bar.
void InstallAuthorisedUser(Container& scene) {
    InstallAuthorisedUserServices(scene);
    InstallEnergyBar(scene);
}

// Navigation and leaderboards come first, then the shared bindings, then the pages and dialogs. A
// new page that relies on the shared models being started belongs after
// `InstallDashboardBindings`.
void InstallDashboard(Container& dashboard) {
    InstallDashboardNavigation(dashboard);
    InstallLeaderboards(dashboard);
    InstallDashboardBindings(dashboard);
    InstallHomePage(dashboard);
    InstallSettingsDialog(dashboard);
    InstallGeneralPopups(dashboard);
    InstallMyCardsPage(dashboard);
    InstallLevelUpPage(dashboard);
    InstallNotificationPrompt(dashboard);
}

} // namespace qd
