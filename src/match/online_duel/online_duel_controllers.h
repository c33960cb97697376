#pragma once

#include "domain/backend/connections.h"
#include "match/session/duel_session_model.h"
#include "match/session/match_kind.h"

namespace qd {

class DuelReporter;
struct GamePreferencesRepository;
class IPlayerBackendClient;
class ITimeProvider;
class MatchExit;
struct LeaderboardsModel;
struct PlayerModel;

/// Sends the cell to the backend; it comes back with the next game state.
class OnlineActionSegmentProcessor final : public IActionSegmentProcessor {
public:
    explicit OnlineActionSegmentProcessor(GameConnectionModel& connections) : _connections(connections) {}

    void SetActionSegment(PlayerGameModel&, int segmentId) override;

private:
    GameConnectionModel& _connections;
};

/// The base of the controllers that mirror the game's state. Each state reaches them in binding order.
class GameStateFollower : public Owner {
public:
    GameStateFollower(DuelSessionModel& session, GameConnectionModel& connections)
        : _session(session), _connections(connections) {}
    virtual ~GameStateFollower() = default;

    void Initialize();

protected:
    virtual void OnGameStateChanged(const GameStateModel& state) = 0;
    /// The backend no longer has the game, as after its restart.
    virtual void OnGameLost() {}
    void Receive(const GameStateModelPtr& state);

    DuelSessionModel& _session;
    GameConnectionModel& _connections;

private:
    Owner _stateListener;
};

class OnlineDuelHypeController final : public GameStateFollower {
public:
    using GameStateFollower::GameStateFollower;

private:
    void OnGameStateChanged(const GameStateModel& state) override;
};

/// Mirrors rounds, roles, cells and scores, and reports the finished game once. A duel that cannot reach the backend
/// for a minute ends as interrupted.
class OnlineDuelLoopController final : public GameStateFollower {
public:
    static constexpr Seconds LongestWait = 60s;

    OnlineDuelLoopController(DuelSessionModel& session, GameConnectionModel& connections, DuelReporter& reporter,
                             IPlayerBackendClient& playerBackend, LeaderboardsModel& leaderboards,
                             GamePreferencesRepository& preferences, MatchExit& exit, PlayerModel& player,
                             const IPersistentBackendConnection& connection)
        : GameStateFollower(session, connections), _reporter(reporter), _playerBackend(playerBackend),
          _leaderboards(leaderboards), _preferences(preferences), _exit(exit), _player(player),
          _connection(connection) {}

    void Initialize();

private:
    void OnGameStateChanged(const GameStateModel& state) override;
    void OnGameLost() override;
    void OnConnectionChanged(ConnectionState state);
    void MirrorRound(const GameStateModel& state);
    static void MirrorScore(PlayerDuelModel& side, const GameStatePlayerModel& state);
    Task<> OnGameFinished();
    Task<> JoinLeaderboard();

    DuelReporter& _reporter;
    IPlayerBackendClient& _playerBackend;
    LeaderboardsModel& _leaderboards;
    GamePreferencesRepository& _preferences;
    MatchExit& _exit;
    PlayerModel& _player;
    const IPersistentBackendConnection& _connection;
    Owner _replayTimer;
    Owner _wait;
};

class OnlineDuelShotController final : public GameStateFollower {
public:
    using GameStateFollower::GameStateFollower;

private:
    void OnGameStateChanged(const GameStateModel& state) override;
};

/// Keeps the time left in the round state, by the trusted clock.
class OnlineDuelTimerController final : public GameStateFollower {
public:
    OnlineDuelTimerController(DuelSessionModel& session, GameConnectionModel& connections, ITimeProvider& time)
        : GameStateFollower(session, connections), _time(time) {}

    void Tick();

private:
    void OnGameStateChanged(const GameStateModel& state) override;

    /// Of the last game state, when it has a duration.
    struct StateTiming {
        float Duration;
        DateTime EndsAt;
    };

    ITimeProvider& _time;
    std::optional<StateTiming> _timing;
};

} // namespace qd
