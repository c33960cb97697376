#pragma once

namespace qd {

class Container;

void InstallDashboardNavigation(Container& dashboard);
/// For a scene that outlasts the dashboard, since energy also recharges during a match.
void InstallEnergyBar(Container& scene);
void InstallPlayPage(Container& dashboard);
void InstallSettingsDialog(Container& dashboard);
/// The general popups, with the low-energy one.
void InstallGeneralPopups(Container& dashboard);

} // namespace qd
