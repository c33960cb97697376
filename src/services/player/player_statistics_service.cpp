/*
 * Loads three player counters from the saved preferences and writes their later changes back.
 */
#include "services/player/player_statistics_service.h"

#include "domain/player/player_statistics.h"
#include "foundation/preferences/game_preferences_repository.h"

namespace qd {

void PlayerStatisticsService::Initialize() {
    const auto persist = [this](Property<int>& counter, IntPreference& preference) {
        // Loaded before subscribing, so that the counter's starting value cannot overwrite the
        // saved one. The handler keeps a reference to the preference, which must outlive it.
        counter.Set(preference.Value());
        counter.Subscribe(*this, [&preference](int value) { preference.Set(value); });
    };
    persist(_statistics.MatchesPlayed, _preferences.MatchesPlayed);
    persist(_statistics.SessionsStarted, _preferences.SessionsStarted);
    persist(_statistics.PacksOpened, _preferences.PacksOpened);
}

} // namespace qd
