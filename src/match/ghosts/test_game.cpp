#include "match/ghosts/test_game.h"

#include "app/debug/debug_panel.h"
#include "domain/cards/card_configurations.h"
#include "domain/match/match_start_model.h"
#include "platform/runtime/container.h"

namespace qd {

void TestMatchInitializer::Initialize() {
    const std::shared_ptr<MatchStartArgs> args = _matchStart.Args.Value();
    if (!args) return;
    args->KeeperCardAttributes = _args.TestPlayerData.Keeper;
    args->StrikerCardAttributes = _args.TestPlayerData.Strikers;
}

void TestGameSwitchController::Initialize() {
    _panel.AddSwitch(*this, "Match", "Test player's cards", _testGame.Enabled);
}

void InstallTestGameSwitch(Container& boot) {
    boot.Bind<TestGameSwitch>();
    boot.Bind<TestGameSwitchController>();
}

void InstallTestGame(Container& scene) {
    if (!scene.Resolve<TestGameSwitch>().Enabled.Value()) return;
    scene.BindValue(TestGameArgs::Load(scene.Resolve<CardConfigurations>()));
    scene.Bind<TestMatchInitializer>();
}

} // namespace qd
