/*
 * Builds the table of scenes from which the game is put together. An entry can give a name, the
 * parents, the function that fills the scene's container, the view and the layer. Nothing is
 * installed here; the installers are only handed over as functions.
 */
#include "composition/scenes.h"

#include "backend/backend_installers.h"
#include "composition/match_ui_context.h"
#include "dashboard/home_installers.h"
#include "dashboard_pages/ladders_installers.h"
#include "dashboard_pages/store/store_installers.h"
#include "match/event_installers.h"
#include "match/match_installers.h"
#include "match_view/storybooklet/storybooklet_installers.h"
#include "tutorial/guide/guide_installers.h"
#include "tutorial/match/tutorial_installers.h"

namespace qd {

// Layers: 0 the splash; 10 the login page, the dashboard and the matches; 11 to 19 their pages; 20 the dashboard's
// bars and popups; 30 reveals; 50 the guide; 100 dialogs and toasts; 200 the debug panel and reports.
std::vector<SceneDefinition> AllScenes() {
    // Positional entries follow the order name, parents, installer, view, layer, and empty braces
    // stand for no parents or no installer. Designated names are used where a field is left out or
    // KeptAlive is set: AuthorisedUser has no view or layer, as it only binds. MatchUI names all
    // four match scenes as parents, so a new match scene has to be added there too; its layer 11
    // puts it over their 10. The storybooklet's 150 lies over the dialogs and under the debug
    // panel.
    return {
        {"Boot", {}, InstallBoot, "Composition/BootScene", 0},
        {.Name = "Diagnostics", .View = "App/DiagnosticsScene", .Layer = 200, .KeptAlive = true},
        {"Storybooklet", {"Boot"}, InstallStorybooklet, "MatchView/StorybookletScene", 150},
        {"RequiredUpdate", {}, {}, "App/RequiredUpdateScene", 10},
        {"LaunchFailure", {}, {}, "App/LaunchFailureScene", 10},
        {"Guide", {"Boot"}, InstallGuideScene, "Tutorial/GuideScene", 50},
        {"Login", {"Boot"}, InstallLoginPage, "Backend/LoginScene", 10},
        {.Name = "AuthorisedUser", .Parents = {"Boot"}, .Install = InstallAuthorisedUser},
        {"Dashboard", {"AuthorisedUser"}, InstallDashboard, "Composition/DashboardScene", 10},
        {"Store", {"Dashboard"}, InstallStoreScene, "DashboardPages/StoreScene", 11},
        {"PurchaseComplete", {"Dashboard"}, InstallPurchaseCompleteScene, "DashboardPages/PurchaseCompleteScene", 30},
        {"Leaderboard", {"Dashboard"}, InstallLeaderboardPage, "DashboardPages/LeaderboardScene", 12},
        {"Campaign", {"Dashboard"}, InstallCampaignPage, "DashboardPages/CampaignScene", 12},
        {"DropReveal", {"Dashboard"}, InstallDropRevealPage, "Dashboard/DropRevealScene", 30},
        {"OfflineMatch", {"AuthorisedUser"}, InstallLocalDuelScene, "Match/MatchLoadingScene", 10},
        {"NetworkedMatch", {"AuthorisedUser"}, InstallOnlineDuelScene, "Match/MatchLoadingScene", 10},
        {"EventMatch", {"AuthorisedUser"}, InstallEventMatchScene, "Match/MatchLoadingScene", 10},
        {"TutorialMatch", {"AuthorisedUser"}, InstallTutorialMatchScene, "Match/MatchLoadingScene", 10},
        {"MatchUI",
         {"OfflineMatch", "NetworkedMatch", "EventMatch", "TutorialMatch"},
         InstallMatchUIContext,
         "Composition/MatchUIScene",
         11},
    };
}

} // namespace qd
