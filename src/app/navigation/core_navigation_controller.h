#pragma once

#include "app/navigation/core_navigation_model.h"
#include "foundation/navigation/navigation_controller.h"

namespace qd {

class SceneManager;
struct TransitionOverlayModel;

/// Moves between the login page, the dashboard and the matches. The boot scene stays under all of them.
class CoreNavigationController : public NavigationController<CoreNavigationPath, CoreNavigationTrigger> {
public:
    CoreNavigationController(CoreNavigationModel& model, TransitionOverlayModel& overlay, SceneManager& scenes);

private:
    void AddMatch(CoreNavigationPath path, CoreNavigationTrigger start, std::string scene);

    Task<> Load(std::string scene);
    Task<> Replace(std::string from, std::string to);
    Task<> ReplaceUnderOverlay(std::string from, std::string to);
    Task<> LeaveForLogin();

    TransitionOverlayModel& _overlay;
    SceneManager& _scenes;
};

} // namespace qd
