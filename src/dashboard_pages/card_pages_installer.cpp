/*
 * Registers the models and controllers of the card pages in one container. CardUpgradeController,
 * for one, takes CardUpgradeModel by constructor reference, so a model has to be bound along with
 * the controller that needs it.
 */
#include "dashboard_pages/card_pages_installer.h"

#include "dashboard/my_cards/my_cards_page_model.h"
#include "dashboard/navigation/dashboard_navigation_model.h"
#include "dashboard_pages/card_detail/card_detail_controller.h"
#include "dashboard_pages/card_detail/card_spending_controller.h"
#include "dashboard_pages/card_upgrade/card_upgrade_controller.h"
#include "dashboard_pages/line_up/team_configuration_controller.h"
#include "dashboard_pages/my_cards/my_cards_page_controller.h"
#include "domain/cards/card_configurations.h"
#include "domain/cards/card_stats_creator_service.h"
#include "domain/cards/game_card_creator_service.h"
#include "domain/cards/game_card_getter_service.h"
#include "domain/player/player_model.h"
#include "foundation/analytics/analytics.h"
#include "foundation/widgets/overlay_loading_model.h"
#include "platform/runtime/container.h"
#include "services/inventory/inventory_service.h"
#include "services/player/player_service.h"
#include "services/store/store_card_price_computer.h"
#include "services/store/store_service.h"
#include "services/teams/teams_service.h"

namespace qd {

void InstallMyCardsPage(Container& dashboard) {
    dashboard.Bind<MyCardsPageModel>();
    dashboard.Bind<MyCardsPageController>();
    dashboard.Bind<CardDetailModel>();
    dashboard.Bind<CardDetailController>();
    dashboard.Bind<CardSpendingController>();
    dashboard.Bind<CardUpgradeModel>();
    // The constructor also asks for GameCardGetterService, CardStatsCreatorService and
    // LeaderboardGroupDialogModel. None of them is bound in this function, so the container has to
    // be able to supply them from elsewhere.
    dashboard.Bind<CardUpgradeController>();
    dashboard.Bind<TeamConfigurationModel>();
    dashboard.Bind<TeamConfigurationController>();
}

} // namespace qd
