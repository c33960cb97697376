#pragma once

#include <vector>

namespace qd {

class JsonMap;

/// How strong the bots are from a number of fans on.
struct MatchDifficultyStep {
    int MinFans = 0;
    int Difficulty = 0;
    int MinBotPower = 0;
    int MaxBotPower = 0;
    int MaxMatchmakingSeconds = 0;

    void MapJson(JsonMap& map);
};

struct GameStartConfiguration {
    /// Whether online duels are offered.
    bool UseNetworking = false;
    /// Whether online matchmaking may fall back to a bot.
    bool BotsEnabled = false;
    int BotDifficulty = 0;
    /// The fans from which a duel is played online.
    int NetworkedMatchThreshold = 0;
    std::vector<MatchDifficultyStep> MatchDifficulties;

    /// The highest step that the fans reach; without one, difficulty 100 and zeros.
    MatchDifficultyStep DifficultyFor(int fans) const;

    void MapJson(JsonMap& map);
};

} // namespace qd
