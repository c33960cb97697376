/*
 * Binds the dashboard's models and controllers into a container, one function for each part, so
 * that a scene can take just the parts it needs. Where a part has a model of its own, the same
 * function binds it along with its controller.
 */
#include "dashboard/dashboard_shell_installer.h"

#include "dashboard/ads/low_energy_popup_controller.h"
#include "dashboard/bars/bar_controllers.h"
#include "dashboard/bars/currencies_bar_model.h"
#include "dashboard/bars/progress_bar_models.h"
#include "dashboard/entry/game_entry_service.h"
#include "dashboard/navigation/dashboard_navigation_controller.h"
#include "dashboard/play/play_page_controller.h"
#include "dashboard/popups/general_popup_controller.h"
#include "dashboard/settings/settings_dialog_controller.h"
#include "dashboard/settings/settings_dialog_model.h"
#include "platform/runtime/container.h"
#include "platform/services/review/review_prompt.h"

namespace qd {

void InstallDashboardNavigation(Container& dashboard) {
    dashboard.Bind<DashboardNavigationModel>();
    dashboard.Bind<DashboardNavigationController>();
}

void InstallEnergyBar(Container& scene) {
    scene.Bind<EnergyBarModel>();
    scene.Bind<EnergyBarController>();
}

void InstallPlayPage(Container& dashboard) {
    dashboard.Bind<PlayPageModel>();
    dashboard.Bind<PlayPageController>();
}

void InstallSettingsDialog(Container& dashboard) {
    dashboard.Bind<SettingsDialogModel>();
    dashboard.Bind<SettingsDialogController>();
}

// LowEnergyPopupController also takes GeneralPopupModel, AdsModel and DashboardNavigationModel,
// which are not bound here and must be resolvable from this container.
void InstallGeneralPopups(Container& dashboard) {
    dashboard.Bind<LowEnergyPopupModel>();
    dashboard.Bind<LowEnergyPopupController>();
    dashboard.Bind<GeneralPopupController>();
    // Bound under the interface, so users of IReviewPrompt do not depend on the class behind it.
    dashboard.Bind<LoggedReviewPrompt, IReviewPrompt>();
}

} // namespace qd
