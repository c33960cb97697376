/*
 * Names the dashboard's pages and the triggers that lead to them, and lets views observe which
 * page is current. Callers can start from a page and get its trigger from TriggerFor, so the two
 * enums have to be extended together.
 */
#pragma once

#include "foundation/navigation/navigation_model.h"

namespace qd {

// The names of pages with their own scene are also passed to the scene manager as scene names, so
// renaming Leaderboard or Campaign here affects loading.
enum class DashboardNavigationPath { Home, Profile, Leaderboard, Campaign, MyCards, Store, League, Play };

enum class DashboardNavigationTrigger {
    OpenProfile,
    OpenStore,
    ReturnToHome,
    OpenMyCards,
    OpenCampaign,
    OpenLeaderboard,
    OpenLeague,
    OpenPlay
};

/// The trigger that leads to the page.
constexpr DashboardNavigationTrigger TriggerFor(DashboardNavigationPath page) {
    using enum DashboardNavigationTrigger;
    switch (page) {
    // Home leaves the switch for the return below it, which also gives values outside the enum a
    // result.
    case DashboardNavigationPath::Home: break;
    case DashboardNavigationPath::Profile: return OpenProfile;
    case DashboardNavigationPath::Leaderboard: return OpenLeaderboard;
    case DashboardNavigationPath::Campaign: return OpenCampaign;
    case DashboardNavigationPath::MyCards: return OpenMyCards;
    case DashboardNavigationPath::Store: return OpenStore;
    case DashboardNavigationPath::League: return OpenLeague;
    case DashboardNavigationPath::Play: return OpenPlay;
    }
    return ReturnToHome;
}

/// A trigger that the current page does not permit changes nothing.
struct DashboardNavigationModel : NavigationModel<DashboardNavigationPath, DashboardNavigationTrigger> {
    Observable<bool> IsAt(DashboardNavigationPath page) const {
        return CurrentPath.Select([page](DashboardNavigationPath path) { return path == page; });
    }
};

} // namespace qd
