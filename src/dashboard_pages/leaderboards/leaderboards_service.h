/*
 * Declares a service that fills one shared leaderboards model from two remote sources, the player
 * client and the hosted backend. It holds its collaborators by reference, so each of them must
 * outlive it. After construction, callers have just Initialize; loading, placing and forgetting
 * are private steps.
 */
#pragma once

#include "domain/leaderboard/leaderboard_entry.h"
#include "platform/runtime/task.h"

namespace qd {

class IHostedBackend;
class IPlayerBackendClient;
class PlayerService;
struct LeaderboardsConfig;
struct LeaderboardsModel;
struct PlayerModel;

/// Loads the three weekly boards and the player's place in each. A failure is logged and leaves the model as it was.
class LeaderboardsService : public Owner {
public:
    LeaderboardsService(LeaderboardsModel& model, const LeaderboardsConfig& config, PlayerModel& player,
                        PlayerService& players, IPlayerBackendClient& client, IHostedBackend& backend)
        : _model(model), _config(config), _player(player), _players(players), _client(client), _backend(backend) {}

    void Initialize();

private:
    void LookForGroup();
    Task<> LoadGroupLeaderboard();
    Task<> LoadLeaderboard();
    Task<> LoadPlayerLeaderboard();
    Task<> LoadFriendsList();
    // The entries are taken by value, so the task owns its list and does not depend on the
    // caller's vector.
    Task<> LoadFriendsLeaderboard(std::vector<LeaderboardEntry> friends);
    void SetGlobalPlace(int rank, int score);
    void ForgetGroup();
    void ForgetAnotherPlayersBoards(const std::string& playerId);

    LeaderboardsModel& _model;
    const LeaderboardsConfig& _config;
    PlayerModel& _player;
    PlayerService& _players;
    IPlayerBackendClient& _client;
    IHostedBackend& _backend;
    int _lastFans = 0;
};

} // namespace qd
