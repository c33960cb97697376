/*
 * Gives video tests a ready set of surroundings: the fixture owns the services, and Install binds
 * them in a scene's container before adding the video player itself.
 */
#pragma once

#include "app/debug/debug_panel.h"
#include "domain/cards/card_configurations.h"
#include "domain/config/config_records.h"
#include "domain/grid/hexagon_grid_model.h"
#include "foundation/time/time_provider.h"
#include "match_view/video/video_installers.h"
#include "platform/runtime/container.h"
#include "platform/services/backend_address.h"
#include "support/clip_host.h"
#include "support/device_time.h"
#include "support/mock_analytics.h"
#include "support/simulation.h"

namespace qd {

/// What the match's video objects need around them.
class VideoScene : public testing::Test {
protected:
    // Bindings refer to the fixture's own members, so a test may change one afterwards and the
    // scene sees it, but the container must not outlive the fixture.
    void Install(Container& scene) {
        scene.BindInstance<IWebClient>(host);
        scene.BindInstance<IAnalytics>(analytics);
        scene.BindInstance(backend);
        scene.BindInstance(cards);
        scene.BindInstance(config);
        scene.BindInstance(debugPanel);
        scene.BindInstance(grid);
        scene.BindInstance<ITimeProvider>(time);
        InstallVideoPlayer(scene);
    }

    // Declared first, so it is built before the other members and destroyed after them.
    Simulation simulation;
    ClipHost host;
    // NiceMock keeps calls without an expectation from printing warnings.
    testing::NiceMock<MockAnalytics> analytics;
    BackendAddress backend{ClipHost::Origin};
    CardConfigurations cards = CardConfigurations::Load();
    VideoConfig config{VideoQuality::High, true, {1000, 3000}};
    DebugPanel debugPanel;
    HexagonGridModel grid;
    DeviceTime time;
};

} // namespace qd
