/*
 * Starts a match scene as a child of a boot container that owns the debug switch, once with the
 * switch off and once on, and checks whether the test players' cards replaced those in the match
 * arguments.
 */
#include <gtest/gtest.h>

#include "app/debug/debug_panel.h"
#include "domain/cards/card_configurations.h"
#include "domain/match/match_start_model.h"
#include "match/ghosts/test_game.h"
#include "platform/runtime/container.h"
#include "support/simulation.h"

namespace qd {
namespace {

TEST(TestGame, WhileTheSwitchIsOnAMatchSceneStartsWithTheTestPlayersCards) {
    Simulation simulation;
    CardConfigurations cards = CardConfigurations::Load();
    const TestGameArgs test = LoadTestGameArgs(cards);
    ASSERT_EQ(test.TestPlayerData.Strikers.size(), 3u);

    DebugPanel panel;
    panel.Enable();
    MatchStartModel matchStart;
    Container boot{"Boot"};
    boot.BindInstance(panel);
    boot.BindInstance(cards);
    boot.BindInstance(matchStart);
    InstallTestGameSwitch(boot);
    boot.Start();
    ASSERT_EQ(panel.Options().Items().size(), 1u) << "the switch is on the panel";

    const KeeperCardAttributes chosenKeeper{{.Id = 7, .Power = 12}};
    const auto keeperOfAMatch = [&](bool switchedOn) {
        boot.Resolve<TestGameSwitch>().Enabled.Set(switchedOn);
        // New arguments for each run, so cards written by an earlier run can't be seen in a later
        // one. They are set before the scene starts, and their striker list begins empty, so
        // strikers appear only through the test game.
        const auto args = std::make_shared<OnlineDuel>();
        args->KeeperCardAttributes = chosenKeeper;
        matchStart.Args.Set(args);
        Container scene{"NetworkedMatch", &boot};
        InstallTestGame(scene);
        scene.Start();
        EXPECT_EQ(args->StrikerCardAttributes.empty(), !switchedOn);
        return args->KeeperCardAttributes.Id;
    };

    EXPECT_EQ(keeperOfAMatch(false), chosenKeeper.Id);
    EXPECT_EQ(keeperOfAMatch(true), test.TestPlayerData.GetKeeperAttributes().Id);
}

} // namespace
} // namespace qd
