/*
 * Declares the REST side of the player's backend interface: tasks with a result type carry the
 * decoded reply, and a plain `BackendTask<>` has no value to hand back.
 */
#pragma once

#include "app/environment/environment_setup_data.h"
#include "backend/rest/api_client.h"
#include "domain/backend/backend_clients.h"

namespace qd {

class PlayerBackendClient final : public IPlayerBackendClient {
public:
    PlayerBackendClient(const HttpClient& http, const EnvironmentSetupData& environment);

    BackendTask<Drop> OpenDropContainer(std::string dropContainerId, bool stackable,
                                        std::string dropContainerInstanceId, std::optional<int> price) override;
    // Next level, coins, cards and experience are all plain ints, so a swapped pair still
    // compiles.
    BackendTask<> UpgradeCard(int cardNextLevel, std::string cardInstanceId, int requiredCoins, int consumeCards,
                              int xpForUpgrade) override;
    BackendTask<RedeemedRewardResult> RedeemReward(std::string ticketInstanceId) override;
    BackendTask<std::vector<LeaderboardEntry>> GetGroupLeaderboard(std::string groupId) override;
    BackendTask<> JoinGroupLeaderboard() override;
    BackendTask<> ResetGroupLeaderboard() override;
    // The level comes first here, though the request body lists fans first.
    BackendTask<LevelUpRewards> LevelUp(int level, int fans) override;
    BackendTask<> DeleteAccount() override;

private:
    ApiClient _api;
};

} // namespace qd
