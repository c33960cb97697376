#include "dashboard/dashboard_shell_installer.h"

#include "app/debug/debug_panel.h"
#include "app/environment/environment_setup_data.h"
#include "app/navigation/core_navigation_model.h"
#include "backend/auth/auth_models.h"
#include "backend/hosted/debug_service.h"
#include "dashboard/bars/bar_controllers.h"
#include "dashboard/bars/currencies_bar_model.h"
#include "dashboard/bars/progress_bar_models.h"
#include "dashboard/debug/dashboard_debug_controller.h"
#include "dashboard/drop_rates/drop_rates_button_controller.h"
#include "dashboard/entry/game_entry_service.h"
#include "dashboard/home/home_page_model.h"
#include "dashboard/my_cards/my_cards_page_model.h"
#include "dashboard/navigation/dashboard_navigation_controller.h"
#include "dashboard/navigation/dashboard_pages_config.h"
#include "dashboard/play/play_page_controller.h"
#include "dashboard/popups/general_popup_controller.h"
#include "dashboard/purchases/purchase_models.h"
#include "dashboard/settings/settings_dialog_model.h"
#include "dashboard/shell/dashboard_controllers.h"
#include "dashboard/tabs/tab_bar_controller.h"
#include "dashboard/weekly_group/leaderboard_group_dialog_controller.h"
#include "domain/backend/backend_clients.h"
#include "domain/cards/card_configurations.h"
#include "domain/cards/inventory_model.h"
#include "domain/config/game_start_configuration.h"
#include "domain/config/remote_config_initializer.h"
#include "domain/config/tutorial_config.h"
#include "domain/containers/drop_containers_model.h"
#include "domain/leaderboard/leaderboards_model.h"
#include "domain/player/player_model.h"
#include "domain/teams/teams_model.h"
#include "foundation/analytics/analytics.h"
#include "foundation/config/remote_configuration_fetcher.h"
#include "foundation/preferences/game_preferences_repository.h"
#include "foundation/time/time_provider.h"
#include "foundation/toasts/toast_message_service.h"
#include "foundation/widgets/general_popup_model.h"
#include "platform/engine/application.h"
#include "platform/engine/scene_manager.h"
#include "platform/services/gaming/remote_config.h"
#include "platform/services/review/review_prompt.h"
#include "services/inventory/inventory_service.h"
#include "services/offers/private_offers_model.h"
#include "services/player/guest_account_linked_controller.h"
#include "services/player/player_service.h"
#include "services/store/store_model.h"
#include "services/store/store_service.h"
#include "services/teams/teams_service.h"

namespace qd {
namespace {

void InstallPages(Container& dashboard) {
    dashboard.Bind<DashboardNavigationModel>();
    dashboard.Bind<DashboardNavigationController>();
    BindRemoteConfiguration<DashboardPagesConfig>(dashboard, "dashboardPagesConfig");
    dashboard.Bind<HomePageModel>();
    dashboard.Bind<MyCardsPageModel>();
    dashboard.Bind<SettingsDialogModel>();
    dashboard.Bind<PurchaseCompleteTriggerModel>();
    dashboard.Bind<GenericStoreProductDetailModel>();
    dashboard.Bind<DashboardPagesController>();
    dashboard.Bind<StoreSceneLoader>();
    dashboard.Bind<GameEntryService>();
    dashboard.Bind<PlayPageModel>();
    dashboard.Bind<PlayPageController>();
}

void InstallBars(Container& dashboard) {
    dashboard.Bind<TabBarModel>();
    dashboard.Bind<TabBarController>();
    dashboard.Bind<PlayerCurrenciesBarModel>();
    dashboard.Bind<PlayerCurrenciesBarController>();
    dashboard.Bind<EnergyBarModel>();
    dashboard.Bind<EnergyBarController>();
    dashboard.Bind<PlayerLevelBarModel>();
    dashboard.Bind<PlayerLevelBarController>();
}

void InstallPopups(Container& dashboard) {
    dashboard.Bind<LoggedReviewPrompt, IReviewPrompt>();
    dashboard.Bind<GeneralPopupController>();
    dashboard.Bind<DropRatesButtonModel>();
    dashboard.Bind<DropRatesButtonController>();
    dashboard.Bind<LeaderboardGroupDialogModel>();
    dashboard.Bind<LeaderboardGroupDialogController>();
}

} // namespace

void InstallDashboardShell(Container& dashboard) {
    InstallPages(dashboard);
    dashboard.Bind<DashboardDebugController>();
    dashboard.Bind<DebugService>();
    dashboard.Bind<GuestAccountLinkedController>();
    dashboard.Bind<AppLifeCycleController>();
    dashboard.Bind<RemoteConfigRefresher>();
    InstallBars(dashboard);
    InstallPopups(dashboard);
}

} // namespace qd
