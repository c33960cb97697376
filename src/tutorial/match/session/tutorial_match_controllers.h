#pragma once

#include "match/session/duel_session_model.h"

namespace qd {

class IAnalytics;
class IGameBackendClient;
class IHostedBackend;
class IRoundAdapter;
class Random;
class ScreenSleep;
class TutorialStepsController;
struct PlayerModel;
struct TutorialModel;

/// Plays the scripted round parts in turn, until one side has won or the script is over.
class TutorialGameLoopController : public Owner {
public:
    TutorialGameLoopController(DuelSessionModel& session, IRoundAdapter& rounds, IAnalytics& analytics,
                               TutorialModel& tutorial, TutorialStepsController& steps, Random& random,
                               ScreenSleep& screenSleep)
        : _session(session), _rounds(rounds), _analytics(analytics), _tutorial(tutorial), _steps(steps),
          _random(random), _screenSleep(screenSleep) {}

    void Initialize();
    /// Starts the match again, unless one is being played.
    void InitializeMatch();
    /// Round 1 part 1 is 0, round 1 part 2 is 1, and so on.
    int GetConfigIndex() const;
    bool HasNextRoundConfig() const;

private:
    Task<> StartGameLoop();
    Task<> StartPart();

    DuelSessionModel& _session;
    IRoundAdapter& _rounds;
    IAnalytics& _analytics;
    TutorialModel& _tutorial;
    TutorialStepsController& _steps;
    Random& _random;
    ScreenSleep& _screenSleep;
    std::optional<Task<>> _gameLoop;
};

/// Takes each shot's result from the script, and books its goal and its hype.
class TutorialShotController : public Owner {
public:
    TutorialShotController(DuelSessionModel& session, const TutorialModel& tutorial)
        : _session(session), _tutorial(tutorial) {}

    void Initialize();

private:
    void PrepareShot();
    void ApplyShot();

    DuelSessionModel& _session;
    const TutorialModel& _tutorial;
    // Earned by a shot, and added when the next part begins
    int _playerHype = 0;
    int _opponentHype = 0;
};

/// Fetches the finished match's reward, and records the match as completed.
class TutorialGameEndController : public Owner {
public:
    TutorialGameEndController(DuelSessionModel& session, const TutorialModel& tutorial, IAnalytics& analytics,
                              IGameBackendClient& backend, IHostedBackend& hosted, PlayerModel& player)
        : _session(session), _tutorial(tutorial), _analytics(analytics), _backend(backend), _hosted(hosted),
          _player(player) {}

    void Initialize();

private:
    Task<> ReportMatch();
    Task<> SaveProgress();

    DuelSessionModel& _session;
    const TutorialModel& _tutorial;
    IAnalytics& _analytics;
    IGameBackendClient& _backend;
    IHostedBackend& _hosted;
    PlayerModel& _player;
};

} // namespace qd
