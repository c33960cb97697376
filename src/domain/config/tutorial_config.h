#pragma once

#include "domain/match/match_enums.h"

namespace qd {

struct TutorialData;

/// The script of one round part.
struct TutorialRoundConfig {
    bool AutoTransitions = false;
    qd::PlayerRole PlayerRole = PlayerRole::Striker;
    int ShotVideoIndex = 0;
    qd::ShotResultType ShotResultType = ShotResultType::Miss;
    /// An array of steps, whose kinds only the tutorial knows; null when there are none.
    std::shared_ptr<const Json> Steps;

    void MapJson(JsonMap& map);
};

struct TutorialMatchConfig {
    std::string MatchId;
    /// The match is offered from `MinFans` up to and including `MaxFans`.
    int MinFans = 0;
    int MaxFans = 0;
    int KeeperId = 0;
    std::string OpponentName;
    std::string OpponentPictureUrl;
    std::vector<int> StrikerIds;
    bool AutoPlayEnabled = false;
    bool ShowIntro = false;
    bool UseTutorialScoreBar = false;
    bool HypeEnabled = false;
    std::vector<TutorialRoundConfig> RoundConfigs;

    void MapJson(JsonMap& map);
};

struct TutorialConfig {
    bool TutorialEnabled = false;
    std::string FirstMatchId;
    std::vector<TutorialMatchConfig> Matches;

    /// The first match for these fans that the player has not completed, or null. The next remote value replaces
    /// the matches: copy the one you keep.
    const TutorialMatchConfig* NextMatch(const TutorialData& progress, int fans) const;

    void MapJson(JsonMap& map);
};

} // namespace qd
