/*
 * Registers the leaderboards' configuration and service, and apart from them the models and
 * controllers of the leaderboard and campaign pages.
 */
#include "dashboard_pages/ladders_installers.h"

#include "dashboard_pages/campaign/campaign_page_controller.h"
#include "dashboard_pages/leaderboards/leaderboard_page_controller.h"
#include "dashboard_pages/leaderboards/leaderboards_service.h"
#include "dashboard_pages/reward_tickets/reward_dialog_controllers.h"
#include "dashboard_pages/reward_tickets/reward_ticket_service.h"
#include "foundation/config/remote_configuration_fetcher.h"
#include "platform/runtime/container.h"

namespace qd {

void InstallLeaderboards(Container& dashboard) {
    BindRemoteConfiguration<LeaderboardsConfig>(dashboard, "leaderboardConfig");
    dashboard.Bind<LeaderboardsService>();
}

void InstallLeaderboardPage(Container& scene) {
    scene.Bind<LeaderboardPageModel>();
    // Its constructor takes the LeaderboardsConfig that InstallLeaderboards binds, so this
    // container must be able to reach the one given there.
    scene.Bind<LeaderboardPageController>();
}

void InstallCampaignPage(Container& scene) {
    scene.Bind<CampaignPageModel>();
    scene.Bind<CampaignPageController>();
}

} // namespace qd
