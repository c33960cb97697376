/*
 * Splits a duel on the device between a loop that sets the order of play, a controller that
 * decides the shots and one that moves the bot, all joined by the shared session. The loop awaits
 * an `IRoundAdapter` for each part, and the other two react to the round states. The constructors
 * only store references, so each controller does nothing before its `Initialize`.
 */
#pragma once

#include "match/session/duel_session_model.h"
#include "match/session/match_kind.h"

namespace qd {

class DuelReporter;
class Random;
class ScreenSleep;

// Writes the chosen segment straight into the side it is given, so it is in the session as soon as
// the call returns.
class LocalDuelActionSegmentProcessor final : public IActionSegmentProcessor {
public:
    void SetActionSegment(PlayerGameModel& side, int segmentId) override { side.SectorId.Set(segmentId); }
};

/// Drives a duel against a bot from its countdown to its reward.
class LocalDuelGameLoopController : public Owner {
public:
    LocalDuelGameLoopController(DuelSessionModel& session, IRoundAdapter& rounds, DuelReporter& reporter,
                                Random& random, ScreenSleep& screenSleep)
        : _session(session), _rounds(rounds), _reporter(reporter), _random(random), _screenSleep(screenSleep) {}

    void Initialize();

private:
    void InitializeMatch();
    Task<> StartGame();
    // Hands back the round's own task, so awaiting it waits for the whole part.
    Task<> PlayPart(int part);
    void SwitchRoles(bool playerStrikes);
    Task<> OnMatchFinished();

    DuelSessionModel& _session;
    IRoundAdapter& _rounds;
    DuelReporter& _reporter;
    Random& _random;
    ScreenSleep& _screenSleep;
};

/// Predicts the shot while the cells and powers can still change, and applies the last prediction.
class LocalDuelShotController : public Owner {
public:
    LocalDuelShotController(DuelSessionModel& session, const MatchConfig& config, Random& random)
        : _session(session), _config(config), _random(random) {}

    void Initialize();

private:
    void OnRoundStateChanged(RoundState state);
    void PredictShot();
    void ApplyShot(ShotResultType result);

    DuelSessionModel& _session;
    const MatchConfig& _config;
    Random& _random;
    // True from Boosting until Shooting; outside that span changes of power or cell predict
    // nothing.
    bool _shotDecisionOpen = false;
};

/// Picks the bot's cell.
class BotActionHexagonController : public Owner {
public:
    BotActionHexagonController(DuelSessionModel& session, Random& random) : _session(session), _random(random) {}

    void Initialize();

private:
    DuelSessionModel& _session;
    Random& _random;
};

} // namespace qd
