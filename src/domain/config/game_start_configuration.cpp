/*
 * Maps the settings for starting a duel and picks the bot difficulty step that fits a player's
 * fans.
 */
#include "domain/config/game_start_configuration.h"

#include "platform/runtime/json.h"

namespace qd {

void MatchDifficultyStep::MapJson(JsonMap& map) {
    map("minFans", MinFans);
    map("botDifficulty", Difficulty);
    map("minBotPower", MinBotPower);
    map("maxBotPower", MaxBotPower);
    map("maxMatchmakingSeconds", MaxMatchmakingSeconds);
}

MatchDifficultyStep GameStartConfiguration::DifficultyFor(int fans) const {
    std::optional<MatchDifficultyStep> highest;
    // The steps may come in any order. With steps from 0 and 500, 700 fans get the second; of two
    // steps with equal `MinFans`, `>=` lets the later one win.
    for (const MatchDifficultyStep& step : MatchDifficulties)
        if (step.MinFans <= fans && (!highest || step.MinFans >= highest->MinFans)) highest = step;
    return highest.value_or(MatchDifficultyStep{.Difficulty = 100});
}

void GameStartConfiguration::MapJson(JsonMap& map) {
    map("useNetworking", UseNetworking);
    map("botsEnabled", BotsEnabled);
    map("botDifficulty", BotDifficulty);
    map("networkedMatchThreshold", NetworkedMatchThreshold);
    map("matchDifficulties", MatchDifficulties);
}

} // namespace qd
