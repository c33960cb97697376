/*
 * Registers the guide's objects in three containers according to how long they have to live. The
 * request model, history, configuration and scene loader go with the boot, the controller and its
 * two view models with a guide scene, and the trigger processors and their helpers with the
 * dashboard. The latter two depend on the first: the controller is constructed with the
 * GuideTriggerModel bound there, and the processors work through the history.
 */
#include "tutorial/guide/guide_installers.h"

#include "dashboard/drop_detail/drop_detail_model.h"
#include "dashboard/level_up/level_up_page_model.h"
#include "dashboard/my_cards/my_cards_page_model.h"
#include "dashboard/navigation/dashboard_navigation_model.h"
#include "dashboard/purchases/purchase_models.h"
#include "dashboard/reveal/drop_reveal_model.h"
#include "dashboard/weekly_group/leaderboard_group_dialog_controller.h"
#include "dashboard_pages/card_upgrade/card_upgrade_controller.h"
#include "dashboard_pages/reward_tickets/reward_dialog_models.h"
#include "domain/cards/inventory_model.h"
#include "domain/player/player_model.h"
#include "domain/player/player_statistics.h"
#include "domain/teams/teams_model.h"
#include "foundation/widgets/general_popup_model.h"
#include "platform/engine/scene_manager.h"
#include "platform/runtime/container.h"
#include "platform/services/hosted/hosted_backend.h"
#include "tutorial/guide/guide_config_fetcher.h"
#include "tutorial/guide/guide_history_service.h"
#include "tutorial/guide/guide_scene_loader.h"
#include "tutorial/guide/guide_trigger_model.h"
#include "tutorial/guide/scene/guide_controller.h"
#include "tutorial/guide/triggers/first_card_guide_trigger_processors.h"
#include "tutorial/guide/triggers/first_pack_guide_trigger_processor.h"

namespace qd {

void InstallGuide(Container& boot) {
    boot.Bind<GuideTriggerModel>();
    boot.Bind<GuideHistoryService>();
    boot.Bind<GuideSceneLoader>();
    boot.Bind<GuideTriggerProcessorPreconditions>();
    boot.Bind<GuideConfig>();
    boot.Bind<GuideConfigFetcher>();
}

// FocusModel and NarratorModel are what the controller writes and the presenters inject, so both
// sides must get the same instances from this container.
void InstallGuideScene(Container& scene) {
    scene.Bind<GuideController>();
    scene.Bind<FocusModel>();
    scene.Bind<NarratorModel>();
}

void InstallDashboardGuideTriggers(Container& dashboard) {
    dashboard.Bind<FirstPackGuideTriggerProcessor>();
    dashboard.Bind<FirstCardUpgradeGuideTriggerProcessor>();
    dashboard.Bind<FirstCardAssignmentGuideTriggerProcessor>();
    dashboard.Bind<OnTopComponentObserver>();
    dashboard.Bind<GuideCardDetailNavigator>();
    dashboard.Bind<GuideButtons>();
    dashboard.Bind<GuideTools>();
}

} // namespace qd
