#include "composition/scenes.h"
#include "dashboard/dashboard_shell_installer.h"
#include "dashboard/home_installers.h"
#include "dashboard_pages/card_pages_installer.h"
#include "dashboard_pages/ladders_installers.h"
#include "dashboard_pages/store/store_installers.h"
#include "services/services_installer.h"
#include "tutorial/guide/guide_installers.h"

namespace qd {

void InstallAuthorisedUser(Container& scene) {
    InstallAuthorisedUserServices(scene);
    InstallEnergyBar(scene);
}

void InstallDashboard(Container& dashboard) {
    InstallDashboardShell(dashboard);
    InstallHome(dashboard);
    InstallCardPages(dashboard);
    InstallPurchasing(dashboard);
    InstallLadders(dashboard);
    InstallDashboardGuideTriggers(dashboard);
}

} // namespace qd
