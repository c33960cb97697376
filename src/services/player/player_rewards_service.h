#pragma once

#include "services/service_result.h"

namespace qd {

class InventoryService;
class PlayerService;
struct PlayerModel;
struct PlayerRewardsModel;
struct StoreModel;

/// Keeps the history of claimed rewards, and grants the one for signing in with the social network.
class PlayerRewardsService : public Owner {
public:
    PlayerRewardsService(PlayerModel& player, PlayerRewardsModel& rewards, StoreModel& store, PlayerService& players,
                         InventoryService& inventory, IHostedBackend& backend)
        : _player(player), _rewards(rewards), _store(store), _players(players), _inventory(inventory),
          _backend(backend) {}

    Task<> Initialize();

    bool IsClaimed(const std::string& rewardId) const;
    /// Publishes the history at once; it keeps the claim also when the upload fails.
    ServiceTask<> MarkRewardAsClaimed(std::string rewardId);

private:
    Task<> LoadLoginReward();
    Task<> ClaimLoginReward(StoreItem reward);

    PlayerModel& _player;
    PlayerRewardsModel& _rewards;
    StoreModel& _store;
    PlayerService& _players;
    InventoryService& _inventory;
    IHostedBackend& _backend;
};

} // namespace qd
