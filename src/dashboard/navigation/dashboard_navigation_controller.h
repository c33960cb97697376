#pragma once

#include "dashboard/navigation/dashboard_navigation_model.h"
#include "foundation/navigation/navigation_controller.h"

namespace qd {

class SceneManager;

/// Moves between the dashboard's pages. The leaderboard and the campaign are scenes that last while they show.
class DashboardNavigationController : public NavigationController<DashboardNavigationPath, DashboardNavigationTrigger> {
public:
    DashboardNavigationController(DashboardNavigationModel& model, SceneManager& scenes);

private:
    void Permit(DashboardNavigationPath source, std::initializer_list<DashboardNavigationPath> destinations);
    Task<> SwapScenes(DashboardNavigationPath source, DashboardNavigationPath destination);

    SceneManager& _scenes;
};

} // namespace qd
