#pragma once

#include <map>

#include "domain/cards/card_attributes.h"
#include "domain/leaderboard/leaderboard_entry.h"
#include "domain/match/match_enums.h"
#include "domain/match/record_value.h"

/// The mirrored state of live events. The records travel by pointer, so that every update is published.
namespace qd {

/// The keeper that everybody shoots at.
struct HostPlayerModel {
    std::string DisplayName;
    std::string AvatarUrl;
    KeeperCardAttributes KeeperCard;
    std::optional<int> SectorId;

    void MapJson(JsonMap& map) {
        map("displayName", DisplayName);
        map("avatarUrl", AvatarUrl);
        map.Required("keeperCard", KeeperCard);
        map("sectorId", SectorId);
    }

private:
    auto Fields() const { return RecordValue::Fields(DisplayName, AvatarUrl, KeeperCard, SectorId); }

public:
    bool operator==(const HostPlayerModel& other) const { return Fields() == other.Fields(); }
    std::size_t Hash() const { return RecordValue::Hash(Fields()); }

    /// For logs.
    std::string ToString() const;
};

/// The shots of all players in one round.
struct RoundStatistics {
    int Goals = 0;
    int Misses = 0;
    int Saves = 0;

    void MapJson(JsonMap& map) {
        map("goals", Goals);
        map("misses", Misses);
        map("saves", Saves);
    }

private:
    auto Fields() const { return RecordValue::Fields(Goals, Misses, Saves); }

public:
    bool operator==(const RoundStatistics& other) const { return Fields() == other.Fields(); }
    std::size_t Hash() const { return RecordValue::Hash(Fields()); }

    /// For logs.
    std::string ToString() const;
};

/// The coins that a number of points earns.
struct EventReward {
    int Points = 0;
    int Reward = 0;

    void MapJson(JsonMap& map) {
        map("points", Points);
        map("coins", Reward);
    }

    /// For logs.
    std::string ToString() const;
};

struct EventGameStateModel {
    int Round = 0;
    int PlayerCount = 0;
    RoundState State = RoundState::Starting;
    DateTime StateEndsAt;
    /// In milliseconds.
    std::optional<float> StateDuration;
    std::vector<int> LockedSectorIds;
    std::vector<LeaderboardEntry> EventLeaderboard;
    std::vector<EventReward> EventTierRewards;
    HostPlayerModel HostPlayer;
    /// One for each finished round.
    std::vector<RoundStatistics> RoundStats;

private:
    auto Fields() const {
        return RecordValue::Fields(Round, PlayerCount, State, StateEndsAt, StateDuration, LockedSectorIds,
                                   EventLeaderboard, EventTierRewards, HostPlayer, RoundStats);
    }

public:
    bool operator==(const EventGameStateModel& other) const { return Fields() == other.Fields(); }
    std::size_t Hash() const { return RecordValue::Hash(Fields()); }

    /// For logs.
    std::string ToString() const;
};

struct EventPlayerStateModel {
    std::string PlayerName;
    int Fans = 0;
    int LeaderboardPosition = 0;
    int Points = 0;
    /// Multiplies the points of a goal.
    int Combo = 0;
    std::string AvatarUrl;
    std::vector<int> LockedSectorIds;
    int Hype = 0;
    int HypeCount = 0;
    std::optional<int> SectorId;
    std::optional<qd::ShotResultType> ShotResultType;
    /// Whether the player scored, under "round-N" for each round in which they shot.
    std::map<std::string, bool> ScoreHistory;
    std::vector<StrikerCardAttributes> StrikerCards;

    /// Rounds count from 1. A shot that did not score reads as a save.
    qd::ShotResultType ResultOfRound(int round) const {
        const auto shot = ScoreHistory.find("round-" + std::to_string(round));
        if (shot == ScoreHistory.end()) return ShotResultType::None;
        return shot->second ? ShotResultType::Goal : ShotResultType::Save;
    }

private:
    auto Fields() const {
        return RecordValue::Fields(PlayerName, Fans, LeaderboardPosition, Points, Combo, AvatarUrl, LockedSectorIds,
                                   Hype, HypeCount, SectorId, ShotResultType, ScoreHistory, StrikerCards);
    }

public:
    bool operator==(const EventPlayerStateModel& other) const { return Fields() == other.Fields(); }
    std::size_t Hash() const { return RecordValue::Hash(Fields()); }

    /// For logs.
    std::string ToString() const;
};

/// Another player's mark on the goal.
struct EventPlayerBadge {
    /// On the wire, the key under which the badge is listed.
    std::string PlayerId;
    std::string DisplayName;
    std::optional<int> SectorId;

    void MapJson(JsonMap& map) {
        map("displayName", DisplayName);
        map("sectorId", SectorId);
    }

    /// For logs.
    std::string ToString() const;
};

struct EventPlayerBadgesModel {
    std::vector<EventPlayerBadge> Badges;

private:
    auto Fields() const { return RecordValue::Fields(Badges); }

public:
    bool operator==(const EventPlayerBadgesModel& other) const { return Fields() == other.Fields(); }
    std::size_t Hash() const { return RecordValue::Hash(Fields()); }

    /// For logs.
    std::string ToString() const;
};

struct EventListItem {
    /// On the wire, the key under which the event is listed.
    std::string EventId;
    std::string EventType;
    int MaxReward = 0;
    /// From then on the event is shown as live and can be joined.
    DateTime OpensAt;
    DateTime StartsAt;

    void MapJson(JsonMap& map) {
        map("eventType", EventType);
        map("maxReward", MaxReward);
        map("opensAt", OpensAt);
        map("startsAt", StartsAt);
    }

private:
    auto Fields() const { return RecordValue::Fields(EventId, EventType, MaxReward, OpensAt, StartsAt); }

public:
    bool operator==(const EventListItem& other) const { return Fields() == other.Fields(); }
    std::size_t Hash() const { return RecordValue::Hash(Fields()); }

    /// For logs.
    std::string ToString() const;
};

struct EventListModel {
    std::vector<EventListItem> Events;

private:
    auto Fields() const { return RecordValue::Fields(Events); }

public:
    bool operator==(const EventListModel& other) const { return Fields() == other.Fields(); }
    std::size_t Hash() const { return RecordValue::Hash(Fields()); }

    /// For logs.
    std::string ToString() const;
};

using EventGameStateModelPtr = std::shared_ptr<const EventGameStateModel>;
using EventPlayerStateModelPtr = std::shared_ptr<const EventPlayerStateModel>;
using EventPlayerBadgesModelPtr = std::shared_ptr<const EventPlayerBadgesModel>;
using EventListModelPtr = std::shared_ptr<const EventListModel>;

} // namespace qd
