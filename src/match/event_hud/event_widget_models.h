#pragma once

#include "domain/match/event_state_models.h"
#include "foundation/presenters/ui_models.h"
#include "platform/runtime/collection.h"

namespace qd {

// The widgets that only a live event's screen has.

struct EventScorePanelModel : UIWidgetModel {
    Property<int> PlayerCount;
    Property<int> CurrentRound;
    Property<std::string> PlayerName;
    Property<std::string> EventType;
    Property<std::vector<ShotResultType>> ScoreHistory;
};

struct ComboBarModel : UIWidgetModel {
    Property<int> PointsPerGoal;
    Property<int> Combo;
};

/// The shots of everybody in the round that has just been played.
struct RoundResultStatsModel : UIWidgetModel {
    Property<int> Goals;
    Property<int> Saves;
    Property<int> Misses;
};

struct PlayerTargetBadgesModel : UIWidgetModel {
    /// One a player, in the order in which they aimed.
    Collection<EventPlayerBadge> Badges;
};

/// Points and position on a panel of their own. No live event binds its controller, so the panel stays hidden.
struct EventRewardPanelModel : UIWidgetModel {
    Property<int> Points;
    /// The leaderboard position; the name is the one the panel has always read.
    Property<int> Poisition;
};

/// `Active` dims the video.
struct VideoOverlayModel : UIWidgetModel {};

/// One line of the text chat. A received one comes without name and avatar.
struct PlayerMessage {
    std::string PlayerId;
    std::string AvatarUrl;
    std::string Name;
    std::string Message;
};

struct TextChatModel : UIWidgetModel {
    /// The match's kind offers chat.
    Property<bool> ChatEnabled;
    Property<bool> ChatWindowOpen;
    Command<std::string> SendMessage;
    /// Shown beside the player's own lines, which carry no avatar of their own.
    Property<std::string> PlayerAvatarUrl;
    Collection<PlayerMessage> PlayerMessages;
    Collection<PlayerMessage> OpponentMessages;
    /// When the player's recent messages went, for the limit on how many may go.
    Collection<DateTime> PlayerMessageTimes;
};

} // namespace qd
