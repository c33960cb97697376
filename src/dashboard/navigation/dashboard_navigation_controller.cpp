/*
 * Defines which dashboard page can be reached from which, and swaps scenes on the way. Each
 * permitted move becomes an edge of the state machine whose action unloads the old page's scene
 * and loads the new one's, where they have one.
 */
#include "dashboard/navigation/dashboard_navigation_controller.h"

#include "platform/engine/scene_manager.h"

namespace qd {
namespace {

using Path = DashboardNavigationPath;

bool HasOwnScene(Path page) {
    return page == Path::Leaderboard || page == Path::Campaign;
}

} // namespace

DashboardNavigationController::DashboardNavigationController(DashboardNavigationModel& model, SceneManager& scenes)
    : NavigationController("DashboardNavigationController", model, Path::Home, WhileTransitioning::Drop),
      _scenes(scenes) {
    using enum DashboardNavigationPath;
    // A trigger without an edge from the current page is ignored: from Profile, for example, the
    // store is reached only by way of Home.
    Machine.IgnoreUnpermitted();
    Permit(Home, {MyCards, Profile, Store, Campaign, Leaderboard, Play});
    Permit(Play, {Home, Store, Leaderboard, MyCards});
    Permit(Campaign, {MyCards, Profile, Store, Leaderboard, Home});
    Permit(Leaderboard, {MyCards, Profile, Store, Campaign, Home});
    Permit(Profile, {Home});
    Permit(MyCards, {Home, Store, Leaderboard});
    Permit(Store, {Home, MyCards, Leaderboard});
}

void DashboardNavigationController::Permit(Path source, std::initializer_list<Path> destinations) {
    // The lambda copies source and destination, since it runs on a later move, long after this
    // loop has ended.
    for (const Path destination : destinations)
        AddEdge(source, TriggerFor(destination), destination, [=, this] { return SwapScenes(source, destination); });
}

Task<> DashboardNavigationController::SwapScenes(Path source, Path destination) {
    // Unloading is awaited before loading starts. Campaign to Leaderboard does both in turn, Home
    // to Campaign only loads, and Home to Store does neither.
    if (HasOwnScene(source)) co_await _scenes.Unload(ToString(source));
    if (HasOwnScene(destination)) co_await _scenes.Load(ToString(destination));
}

} // namespace qd
