/*
 * Puts the switch for the test player's cards on the debug panel and, for a scene installed while
 * it is on, binds the test data and the initializer that uses it.
 */
#include "match/ghosts/test_game.h"

#include "app/debug/debug_panel.h"
#include "domain/cards/card_configurations.h"
#include "platform/runtime/container.h"

namespace qd {

void TestGameSwitchController::Initialize() {
    _panel.AddSwitch(*this, "Match", "Test player's cards", _testGame.Enabled);
}

void InstallTestGameSwitch(Container& boot) {
    boot.Bind<TestGameSwitch>();
    boot.Bind<TestGameSwitchController>();
}

void InstallTestGame(Container& scene) {
    // Read once, at installation; flipping the switch later does not change this scene.
    if (!scene.Resolve<TestGameSwitch>().Enabled.Value()) return;
    scene.BindValue(LoadTestGameArgs(scene.Resolve<CardConfigurations>()));
    scene.Bind<TestMatchInitializer>();
}

} // namespace qd
