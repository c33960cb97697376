#pragma once

#include "domain/backend/backend_results.h"
#include "domain/backend/connections.h"
#include "domain/containers/drop.h"
#include "domain/session/user_session_model.h"

/// Everything that the client asks of the game's own backend.
namespace qd {

class IGameBackendClient {
public:
    virtual ~IGameBackendClient() = default;

    /// The duel is announced through the player's state, not here. After the given time without a human opponent,
    /// the backend may send the given bot.
    virtual BackendTask<> StartMatchmaking(KeeperCardAttributes keeper, std::vector<StrikerCardAttributes> strikers,
                                           int botDifficulty, int maximumMatchTimeInSeconds,
                                           KeeperCardAttributes botKeeper,
                                           std::vector<StrikerCardAttributes> botStrikers) = 0;
    virtual BackendTask<> CancelMatchmaking() = 0;
    virtual BackendTask<PlayerStateConnectionPtr> CreateCurrentPlayerStateConnection() = 0;
    virtual BackendTask<GameStateConnectionPtr> CreateGameStateConnection(std::string gameId) = 0;
    /// Ends every kind of duel.
    virtual BackendTask<GameFinishedReward> NotifyGameFinished(bool isWinner, int goals, int fans,
                                                               bool shouldDropContainer) = 0;
};

class IEventBackendClient {
public:
    virtual ~IEventBackendClient() = default;

    /// A debug tool: starts a live event now.
    virtual BackendTask<> TestStartEvent() = 0;
    virtual BackendTask<> JoinEvent(std::string eventId, std::vector<StrikerCardAttributes> strikers) = 0;
    virtual BackendTask<EventPlayerStateConnectionPtr> CreatePlayerStateConnection(std::string eventId,
                                                                                   std::string playerId) = 0;
    virtual BackendTask<EventListConnectionPtr> CreateEventListConnection() = 0;
    virtual BackendTask<EventPlayerBadgesConnectionPtr> CreateBadgesConnection(std::string eventId) = 0;
    virtual BackendTask<EventGameConnectionPtr> CreateGameStateConnection(std::string eventId) = 0;
};

class IPlayerBackendClient {
public:
    virtual ~IPlayerBackendClient() = default;

    /// `price` is in gems, for a container that has not unlocked yet.
    virtual BackendTask<Drop> OpenDropContainer(std::string dropContainerId, bool stackable,
                                                std::string dropContainerInstanceId, std::optional<int> price) = 0;
    virtual BackendTask<> UpgradeCard(int cardNextLevel, std::string cardInstanceId, int requiredCoins,
                                      int consumeCards, int xpForUpgrade) = 0;
    virtual BackendTask<RedeemedRewardResult> RedeemReward(std::string ticketInstanceId) = 0;
    virtual BackendTask<std::vector<LeaderboardEntry>> GetGroupLeaderboard(std::string groupId) = 0;
    virtual BackendTask<> JoinGroupLeaderboard() = 0;
    /// A debug tool: ends the week of the weekly groups.
    virtual BackendTask<> ResetGroupLeaderboard() = 0;
    virtual BackendTask<LevelUpRewards> LevelUp(int level, int fans) = 0;
    virtual BackendTask<> DeleteAccount() = 0;
};

class ILoginBackendClient {
public:
    virtual ~ILoginBackendClient() = default;

    /// Signs in to the realtime database with the state's database token.
    virtual BackendTask<> LoginToFirebase(UserAuthenticationState state) = 0;
    /// Exchanges the state's session ticket for fresh tokens.
    virtual BackendTask<UserAuthenticationState> GetRefreshedAuthenticationState(UserAuthenticationState state) = 0;
};

} // namespace qd
