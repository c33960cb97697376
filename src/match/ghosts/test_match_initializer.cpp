#include "match/ghosts/test_match_initializer.h"

#include "domain/match/match_start_model.h"
#include "foundation/logging/logger.h"

namespace qd {
namespace {
const Logger Log = Logging::GetLog("TestMatchInitializer");
}

void TestMatchInitializer::Initialize() {
    const MatchStartArgsPtr args = _matchStart.Args.Value();
    // Nothing to write into would have crashed the test set-up.
    if (!args) return Log.Warn("No match-start arguments to give the test player's cards");
    args->KeeperCardAttributes = _args.TestPlayerData.GetKeeperAttributes();
    args->StrikerCardAttributes = _args.TestPlayerData.GetStrikerAttributesList();
}

} // namespace qd
