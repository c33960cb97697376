#pragma once

#include "match/ghosts/test_match_initializer.h"
#include "platform/runtime/property.h"

namespace qd {

class Container;
class DebugPanel;
struct CardConfigurations;

/// The shipped test player, with its cards' stats looked up.
TestGameArgs LoadTestGameArgs(const CardConfigurations& cards);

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
