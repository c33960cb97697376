#include "dashboard/dashboard_shell_installer.h"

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
#include "domain/config/remote_config_initializer.h"
#include "foundation/config/remote_configuration_fetcher.h"
#include "platform/services/review/review_prompt.h"
#include "services/player/guest_account_linked_controller.h"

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

void InstallEnergyBar(Container& scene) {
    scene.Bind<EnergyBarModel>();
    scene.Bind<EnergyBarController>();
}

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
