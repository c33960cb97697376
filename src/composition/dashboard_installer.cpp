#include "composition/scenes.h"
#include "dashboard/dashboard_shell_installer.h"

namespace qd {

void InstallDashboard(Container& dashboard) {
    InstallDashboardShell(dashboard);
}

} // namespace qd
