#pragma once

namespace qd {

class Container;

/// Navigation, game entry and the play page, the bars, the general popups, and the models that the pages share.
void InstallDashboardShell(Container& dashboard);

} // namespace qd
