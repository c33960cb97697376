#pragma once

namespace qd {

class Container;

/// For a scene that outlasts the dashboard, since energy also recharges during a match.
void InstallEnergyBar(Container& scene);
/// Navigation, game entry and the play page, the bars, the general popups, and the models that the pages share.
void InstallDashboardShell(Container& dashboard);

} // namespace qd
