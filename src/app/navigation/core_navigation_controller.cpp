/*
 * Describes the game's screens as a graph whose edges load and unload scenes. The constructor
 * registers each edge with its start, trigger, destination and the task that moves the scenes.
 * Edges out of Boot only load, while the others also unload the scene they leave. A swap with a
 * match on either side runs under the transition overlay.
 */
#include "app/navigation/core_navigation_controller.h"

#include "foundation/navigation/transition_overlay_model.h"
#include "platform/engine/scene_manager.h"

namespace qd {

using Path = CoreNavigationPath;
using Trigger = CoreNavigationTrigger;

CoreNavigationController::CoreNavigationController(CoreNavigationModel& model, TransitionOverlayModel& overlay,
                                                   SceneManager& scenes)
    : NavigationController("CoreNavigationController", model, Path::Boot, WhileTransitioning::Drop), _overlay(overlay),
      _scenes(scenes) {
    AddEdge(Path::Boot, Trigger::LoginPageRequested, Path::Login, [this] { return Load("Login"); });
    AddEdge(Path::Boot, Trigger::StartTutorialMatch, Path::TutorialMatch, [this] { return Load("TutorialMatch"); });
    AddEdge(Path::Boot, Trigger::LoggedIn, Path::Dashboard, [this, &model] {
        // Of the edges here, only this one sets the flag, and it does so before the load begins.
        model.AnimateTransitionToDashboard.Set(true);
        return Load("Dashboard");
    });

    AddEdge(Path::Login, Trigger::LoggedIn, Path::Dashboard, [this] { return Replace("Login", "Dashboard"); });
    AddEdge(Path::Login, Trigger::StartTutorialMatch, Path::TutorialMatch,
            [this] { return ReplaceUnderOverlay("Login", "TutorialMatch"); });
    AddEdge(Path::Dashboard, Trigger::LoginPageRequested, Path::Login, [this] { return LeaveForLogin(); });

    AddMatch(Path::OnlineMatch, Trigger::StartOnlineMatch, "NetworkedMatch");
    AddMatch(Path::OfflineMatch, Trigger::StartOfflineMatch, "OfflineMatch");
    AddMatch(Path::EventMatch, Trigger::StartEventMatch, "EventMatch");
    // The return edge added here also serves a tutorial started from Boot or Login.
    AddMatch(Path::TutorialMatch, Trigger::StartTutorialMatch, "TutorialMatch");
}

// Adds both directions at once: StartOfflineMatch leads from the dashboard to OfflineMatch, and
// ReturnToDashboard leads back. The scene's name is captured by value, because the edges outlive
// this call.
void CoreNavigationController::AddMatch(Path path, Trigger start, std::string scene) {
    AddEdge(Path::Dashboard, start, path, [this, scene] { return ReplaceUnderOverlay("Dashboard", scene); });
    AddEdge(path, Trigger::ReturnToDashboard, Path::Dashboard,
            [this, scene] { return ReplaceUnderOverlay(scene, "Dashboard"); });
}

Task<> CoreNavigationController::Load(std::string scene) {
    co_await _scenes.Load(scene);
}

// Loads before it unloads, so the old scene stays until the new one is there. The names are taken
// by value, since a coroutine may resume after the caller's strings are gone.
Task<> CoreNavigationController::Replace(std::string from, std::string to) {
    co_await _scenes.Load(to);
    co_await _scenes.Unload(from);
}

Task<> CoreNavigationController::ReplaceUnderOverlay(std::string from, std::string to) {
    _overlay.StartTransition.Execute();
    co_await _scenes.Load(to);
    const Task<> unloaded = _scenes.Unload(from);
    // Leaving a NetworkedMatch does not wait for its unloading, so the overlay can finish earlier.
    if (from != "NetworkedMatch") co_await unloaded;
    _overlay.FinishTransition.Execute();
}

// Unlike Replace, this unloads first, so the dashboard is gone before the login scene starts to
// load.
Task<> CoreNavigationController::LeaveForLogin() {
    co_await _scenes.Unload("Dashboard");
    co_await _scenes.Load("Login");
}

} // namespace qd
