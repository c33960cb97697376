#include "tutorial/guide/guide_installers.h"

#include "domain/player/player_model.h"
#include "foundation/widgets/general_popup_model.h"
#include "platform/engine/scene_manager.h"
#include "platform/runtime/container.h"
#include "platform/services/hosted/hosted_backend.h"
#include "tutorial/guide/guide_config_fetcher.h"
#include "tutorial/guide/guide_history_service.h"
#include "tutorial/guide/guide_scene_loader.h"
#include "tutorial/guide/guide_trigger_model.h"
#include "tutorial/guide/scene/guide_controller.h"

namespace qd {

void InstallGuide(Container& boot) {
    boot.Bind<GuideTriggerModel>();
    boot.Bind<GuideHistoryService>();
    boot.Bind<GuideSceneLoader>();
    boot.Bind<GuideTriggerProcessorPreconditions>();
    boot.Bind<GuideConfig>();
    boot.Bind<GuideConfigFetcher>();
}

void InstallGuideScene(Container& scene) {
    scene.Bind<GuideController>();
    scene.Bind<FocusModel>();
    scene.Bind<NarratorModel>();
}

} // namespace qd
