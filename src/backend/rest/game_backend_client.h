/*
 * Declares the duel side of the backend, with REST commands through `ApiClient` and live state
 * through realtime connections made for the session's current user.
 */
#pragma once

#include "app/environment/environment_setup_data.h"
#include "backend/rest/api_client.h"
#include "domain/backend/backend_clients.h"
#include "platform/services/realtime/realtime_database.h"

namespace qd {

class GameBackendClient final : public IGameBackendClient, public Owner {
public:
    GameBackendClient(const HttpClient& http, const EnvironmentSetupData& environment, IRealtimeDatabase& database,
                      const UserSessionModel& session);

    BackendTask<> StartMatchmaking(KeeperCardAttributes keeper, std::vector<StrikerCardAttributes> strikers,
                                   int botDifficulty, int maximumMatchTimeInSeconds, KeeperCardAttributes botKeeper,
                                   std::vector<StrikerCardAttributes> botStrikers) override;
    BackendTask<> CancelMatchmaking() override;
    BackendTask<PlayerStateConnectionPtr> CreateCurrentPlayerStateConnection() override;
    BackendTask<GameStateConnectionPtr> CreateGameStateConnection(std::string gameId) override;
    BackendTask<GameFinishedReward> NotifyGameFinished(bool isWinner, int goals, int fans,
                                                       bool shouldDropContainer) override;

private:
    // Needs a user in the session, so both `Create` methods may be used only after sign-in. It is
    // read anew for each connection; one that exists already keeps the id it was made with.
    const std::string& PlayerId() const { return _session.User.Value().value().PlayfabId; }

    ApiClient _api;
    IRealtimeDatabase& _database;
    // Kept by reference, like the database, so both must outlive the client.
    const UserSessionModel& _session;
};

} // namespace qd
