#pragma once

#include "domain/cards/card_attributes.h"
#include "domain/match/match_enums.h"
#include "domain/match/record_value.h"

namespace qd {

/// One side of a duel.
struct GameStatePlayerModel {
    std::string PlayerId;
    std::string PlayerName;
    std::string AvatarUrl;
    int Power = 0;
    bool BasePowerUsed = false;
    int Hype = 0;
    /// The number of hype bonuses earned.
    int HypeCount = 0;
    /// The cell chosen in this round part.
    std::optional<int> SectorId;
    KeeperCardAttributes KeeperCard;
    PlayerRole Role = PlayerRole::Striker;
    int Score = 0;
    /// For each shot that the side took, whether it scored.
    std::vector<bool> ScoreHistory;
    std::vector<StrikerCardAttributes> StrikerCards;

private:
    auto Fields() const {
        return RecordValue::Fields(PlayerId, PlayerName, AvatarUrl, Power, BasePowerUsed, Hype, HypeCount, SectorId,
                                   KeeperCard, Role, Score, ScoreHistory, StrikerCards);
    }

public:
    bool operator==(const GameStatePlayerModel& other) const { return Fields() == other.Fields(); }
    std::size_t Hash() const { return RecordValue::Hash(Fields()); }

    /// For logs.
    std::string ToString() const;
};

/// An online duel as the signed-in player sees it. It travels by pointer, so that every update is published.
struct GameStateModel {
    /// 1 or 2: each player strikes once a round.
    int Part = 0;
    int Round = 0;
    std::int64_t ShotIndex = 0;
    std::optional<std::int64_t> WaitingVideoIndex;
    std::optional<std::int64_t> NextWaitingVideoIndex;
    qd::ShotResultType ShotResultType = ShotResultType::None;
    ActionSegment StrikerSegment = ActionSegment::None;
    RoundState State = RoundState::Starting;
    DateTime StateEndsAt;
    /// In milliseconds.
    std::optional<float> StateDuration;
    std::vector<int> LockedSectorIds;
    GameStatePlayerModel Player;
    GameStatePlayerModel Opponent;

private:
    auto Fields() const {
        return RecordValue::Fields(Part, Round, ShotIndex, WaitingVideoIndex, NextWaitingVideoIndex, ShotResultType,
                                   StrikerSegment, State, StateEndsAt, StateDuration, LockedSectorIds, Player,
                                   Opponent);
    }

public:
    bool operator==(const GameStateModel& other) const { return Fields() == other.Fields(); }
    std::size_t Hash() const { return RecordValue::Hash(Fields()); }

    /// For logs.
    std::string ToString() const;
};

using GameStateModelPtr = std::shared_ptr<const GameStateModel>;

struct PlayerStateInput {
    qd::ActionSegment ActionSegment = ActionSegment::Left;
    std::optional<bool> ActionSegmentAllowed;

    bool operator==(const PlayerStateInput&) const = default;
    std::size_t Hash() const { return RecordValue::Hash(RecordValue::Fields(ActionSegment, ActionSegmentAllowed)); }

    /// For logs.
    std::string ToString() const;
};

/// The signed-in player's own node. It travels by value, so that an update that changes nothing is dropped.
struct PlayerStateModel {
    /// Empty while the player is in no duel.
    std::string GameId;
    std::optional<PlayerStateInput> Input;

    bool operator==(const PlayerStateModel&) const = default;
    std::size_t Hash() const { return RecordValue::Hash(RecordValue::Fields(GameId, Input)); }

    /// For logs.
    std::string ToString() const;
};

} // namespace qd
