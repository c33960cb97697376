#include "composition/scenes.h"
#include "dashboard/dashboard_shell_installer.h"
#include "dashboard/home_installers.h"

namespace qd {

void InstallDashboard(Container& dashboard) {
    InstallDashboardShell(dashboard);
    InstallHome(dashboard);
}

} // namespace qd
