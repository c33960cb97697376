/*
 * Merges three counters into one change signal and finds a counter's value by its name.
 */
#include "domain/player/player_statistics.h"

#include "platform/runtime/json.h"

namespace qd {

void PlayerStatistics::Initialize() {
    // A new counter has to be added both here and to the lookup below.
    CombineLatest(MatchesPlayed, SessionsStarted, PacksOpened).Subscribe(*this, [this] {
        PlayerStatisticUpdated.Execute();
    });
}

std::optional<int> PlayerStatistics::PlayerStatisticByString(std::string_view name) const {
    if (name == "MatchesPlayed") return MatchesPlayed.Value();
    if (name == "SessionsStarted") return SessionsStarted.Value();
    if (name == "PacksOpened") return PacksOpened.Value();
    // Nothing means an unknown name; a counter at zero gives 0.
    return std::nullopt;
}

void PlayerStatPrecondition::MapJson(JsonMap& map) {
    map.Required("statName", StatName);
    map.Required("statValue", StatValue);
}

} // namespace qd
