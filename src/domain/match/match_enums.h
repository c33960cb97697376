#pragma once

#include "platform/runtime/json.h"

namespace qd {

enum class PlayerRole { Striker, Keeper };

/// Of one part of a duel's round, or of a live event's round.
enum class RoundState {
    Starting,
    Anticipation,
    Preparation,
    Boosting,
    ShotStats,
    Shooting,
    ShotReplay,
    Finished,
    Failed,
    WaitingForStart
};

enum class MatchState { None, Initilized, Start, InProgress, Finished };
enum class ShotResultType { Miss, Goal, Save, None };
/// A third of the goal.
enum class ActionSegment { Left, Middle, Right, None };

/// On the wire a role is in lower case, and `ShotReplay` is "ShootReplay".
void WriteJson(Json& json, PlayerRole role);
void WriteJson(Json& json, RoundState state);
void ReadJson(const Json& json, RoundState& state);

} // namespace qd
