#pragma once

#include "domain/cards/card_attributes.h"
#include "platform/runtime/property.h"

namespace qd {

/// The player's team for the next match. The kind of match is the object's type.
struct MatchStartArgs {
    qd::KeeperCardAttributes KeeperCardAttributes;
    std::vector<qd::StrikerCardAttributes> StrikerCardAttributes;

    virtual ~MatchStartArgs() = default;
};

using MatchStartArgsPtr = std::shared_ptr<MatchStartArgs>;

struct DuelMatch : MatchStartArgs {
    int MinBotPower = 0;
    int MaxBotPower = 0;
    int BotDifficulty = 0;
    bool CanDropContainer = false;
};

/// Against a bot on the device.
struct LocalDuel final : DuelMatch {};

struct OnlineDuel final : DuelMatch {
    /// Whether matchmaking may fall back to a bot.
    bool BotsEnabled = false;
    /// In seconds.
    int MaximumMatchmakingTime = 0;
};

struct TutorialDuel final : DuelMatch {
    std::string TutorialMatchId;
};

struct MultiplayerEventMatchStartArgs final : MatchStartArgs {
    std::string EventId;
    std::string EventType;
};

struct MatchStartModel {
    Property<MatchStartArgsPtr> Args;
    /// The fans that a duel costs at the player's tier.
    Property<int> DuelFansEntryCost;
    Property<bool> MatchStartInProgress;

    /// Null unless the next match is of this kind.
    template <std::derived_from<MatchStartArgs> Kind>
    std::shared_ptr<Kind> ArgsAs() const {
        return std::dynamic_pointer_cast<Kind>(Args.Value());
    }
};

} // namespace qd
