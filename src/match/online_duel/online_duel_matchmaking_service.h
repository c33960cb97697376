#pragma once

#include "domain/backend/connections.h"
#include "match/session/match_kind.h"

namespace qd {

class DuelReporter;
class GhostPlayersService;
class IGameBackendClient;
class MatchExit;
struct DuelMatchmakingPageModel;
struct DuelSessionModel;
struct MatchStartModel;
struct PlayerModel;

/// Resumes the game that the player is in, or asks for a new one; then connects to it and seats both sides.
class OnlineDuelMatchmakingService final : public IMatchmakingService, public Owner {
public:
    OnlineDuelMatchmakingService(GameConnectionModel& connections, DuelSessionModel& session,
                                 const GhostPlayersService& ghosts, DuelReporter& reporter,
                                 DuelMatchmakingPageModel& page, IGameBackendClient& backend,
                                 MatchStartModel& matchStart, MatchExit& exit, PlayerModel& player)
        : _connections(connections), _session(session), _ghosts(ghosts), _reporter(reporter), _page(page),
          _backend(backend), _matchStart(matchStart), _exit(exit), _player(player) {}

    void Initialize();
    void StartMatchmaking() override;
    void StopMatchmaking() override;

private:
    void OnPlayerStateChanged(const std::optional<PlayerStateModel>& state);
    Task<> RequestNewGame();
    Task<> ConnectToGame(std::string gameId);
    Task<> CancelMatchmaking();
    void OnGameChanged(const GameStateModel& state);

    GameConnectionModel& _connections;
    DuelSessionModel& _session;
    const GhostPlayersService& _ghosts;
    DuelReporter& _reporter;
    DuelMatchmakingPageModel& _page;
    IGameBackendClient& _backend;
    MatchStartModel& _matchStart;
    MatchExit& _exit;
    PlayerModel& _player;
    /// The game that the player was in, until its first state shows that the backend still has it.
    std::string _resumedGameId;
    Owner _playerStateListener;
    Owner _gameChangedListener;
};

} // namespace qd
