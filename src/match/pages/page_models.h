#pragma once

#include "domain/match/match_enums.h"
#include "foundation/presenters/ui_models.h"

namespace qd {

/// How a side looks on the pages before and after a match.
struct PlayerMatchmakingData {
    std::string PlayerName;
    std::string AvatarUrl;
    /// An address of shipped art.
    std::string SpriteAvatar;
};

struct DuelMatchmakingPageModel : PageModel {
    Property<bool> InMatchmaking;
    Property<bool> IsConnecting;
    /// Written and read by nothing in a match.
    Property<std::optional<PlayerMatchmakingData>> PlayerData;
    Property<int> PlayerTeamOverall;
    Property<std::optional<PlayerMatchmakingData>> OpponentData;
    Property<int> OpponentTeamOverall;
    Command<> OnGameConnected;
    Property<bool> CancelButtonEnabled;
    Command<> CancelMatchmaking;
};

struct MatchPageModel : PageModel {
    Property<qd::RoundState> RoundState;
    Property<int> CurrentRound;
    Property<std::optional<ShotResultType>> ShotResult;
    Command<> CloseMatch;
};

struct MatchSettingsModel : PageModel {};

/// How a side looks on the result page.
struct PlayerResultData {
    std::string PlayerName;
    std::string AvatarUrl;
    /// An address of shipped art.
    std::string AvatarSprite;
    bool IsWinner = false;
};

struct MatchResultPageModel : PageModel {
    Property<std::optional<PlayerResultData>> PlayerData;
    Property<std::optional<PlayerResultData>> OpponentData;
    /// The reward has not arrived yet.
    Property<bool> MatchResultLoading;
    Property<int> XpReward;
    Property<int> SoftCurrencyReward;
    Property<int> FansReward;
    /// Catalog ids; empty for none.
    Property<std::string> CardRewardId;
    Property<std::string> ContainerRewardId;
    Command<> Continue;
    /// Not used by the match.
    Property<bool> ContinueInProgress;
};

} // namespace qd
