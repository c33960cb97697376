#pragma once

#include "platform/runtime/timers.h"

namespace qd {

struct PlayerGameModel;

// What each kind of match binds, so that the match screen need not know the kind.

class IMatchmakingService {
public:
    virtual ~IMatchmakingService() = default;
    virtual void StartMatchmaking() = 0;
    /// Also called before any start.
    virtual void StopMatchmaking() = 0;
};

/// Only the duels that are played on the device have one.
class IRoundAdapter {
public:
    virtual ~IRoundAdapter() = default;
    /// Plays one round part, from its anticipation to the end of its replay.
    virtual Task<> RoundRoutine() = 0;
};

class IActionSegmentProcessor {
public:
    virtual ~IActionSegmentProcessor() = default;
    /// Takes the cell that the player has picked.
    virtual void SetActionSegment(PlayerGameModel& side, int segmentId) = 0;
};

struct MatchConfig {
    bool HypeEnabled = false;
    bool AccuracyEnabled = false;
    bool CancelMatchmakingEnabled = false;
    bool ChatEnabled = false;
    bool HexagonTooltipsEnabled = false;
    bool MatchmakingPageEnabled = false;
};

namespace MatchConstants {
/// The widgets reveal a shot's result this long after the shooting starts; in a duel, after the shot's clip starts.
constexpr Seconds ShotResultDelay = 3s;
/// In a live event, these follow one another from the start of the shooting.
constexpr Seconds ShootingPhaseDuration = 10s;
constexpr Seconds RoundStatisticsDuration = 4s;
constexpr Seconds RewardDialogDuration = 4s;
constexpr Seconds LeaderboardDialogDuration = 4s;
} // namespace MatchConstants

} // namespace qd
