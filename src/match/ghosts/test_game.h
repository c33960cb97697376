#pragma once

#include "match/ghosts/ghost_players.h"
#include "platform/runtime/property.h"

namespace qd {

class Container;
class DebugPanel;
struct MatchStartModel;

/// The cards of a test player, whom a developer plays matches with.
struct TestGameArgs {
    PlayerGhostData TestPlayerData;

    /// The shipped test player, with its cards' stats looked up.
    static TestGameArgs Load(const CardConfigurations& cards);
};

/// Gives the match about to start the test player's keeper and strikers.
class TestMatchInitializer {
public:
    TestMatchInitializer(MatchStartModel& matchStart, const TestGameArgs& args)
        : _matchStart(matchStart), _args(args) {}

    void Initialize();

private:
    MatchStartModel& _matchStart;
    const TestGameArgs& _args;
};

/// The debug panel's switch, outside production, that has the matches played with the test player's cards.
struct TestGameSwitch {
    Property<bool> Enabled;
};

class TestGameSwitchController : public Owner {
public:
    TestGameSwitchController(TestGameSwitch& testGame, DebugPanel& panel) : _testGame(testGame), _panel(panel) {}

    void Initialize();

private:
    TestGameSwitch& _testGame;
    DebugPanel& _panel;
};

void InstallTestGameSwitch(Container& boot);
/// Into a match scene, first, while the switch is on.
void InstallTestGame(Container& scene);

} // namespace qd
