/*
 * Maps the tutorial's scripted matches and rounds to JSON and chooses the match a player should
 * get next from their fans and completed matches.
 */
#include "domain/config/tutorial_config.h"

#include <nlohmann/json.hpp>

#include "domain/player/player_data.h"

namespace qd {

void TutorialRoundConfig::MapJson(JsonMap& map) {
    map("autoTransitions", AutoTransitions);
    map("playerRole", PlayerRole);
    map("shotVideoIndex", ShotVideoIndex);
    map("shotResult", ShotResultType);
    // Kept as JSON rather than typed records; copies of a round share the same array.
    map("steps", Steps);
}

void TutorialMatchConfig::MapJson(JsonMap& map) {
    map("matchId", MatchId);
    map("minFans", MinFans);
    map("maxFans", MaxFans);
    map("keeperId", KeeperId);
    map("opponentName", OpponentName);
    map("opponentPictureUrl", OpponentPictureUrl);
    map("strikerIds", StrikerIds);
    map("autoplayEnabled", AutoPlayEnabled);
    map("showIntro", ShowIntro);
    map("useTutorialScoreBar", UseTutorialScoreBar);
    map("hypeEnabled", HypeEnabled);
    map("rounds", RoundConfigs);
}

// The order of `Matches` decides when ranges overlap. With A for 0 to 100 and B for 50 to 200, a
// player with 80 fans gets A first, and B once A is completed. `TutorialEnabled` is not consulted
// here.
const TutorialMatchConfig* TutorialConfig::NextMatch(const TutorialData& progress, int fans) const {
    const auto& completed = progress.MatchesCompleted;
    for (const TutorialMatchConfig& match : Matches) {
        const bool offered = match.MinFans <= fans && fans <= match.MaxFans;
        if (offered && std::ranges::find(completed, match.MatchId) == completed.end()) return &match;
    }
    return nullptr;
}

void TutorialConfig::MapJson(JsonMap& map) {
    map("tutorialEnabled", TutorialEnabled);
    map("firstMatchId", FirstMatchId);
    map("matches", Matches);
}

} // namespace qd
