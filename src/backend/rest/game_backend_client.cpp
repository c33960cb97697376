/*
 * Starts, cancels and finishes games over REST, and creates the connections for the player's state
 * and the duel. The reply to a matchmaking request is not read; the player's node is what carries
 * a `gameId`, which `CreateGameStateConnection` takes to follow that duel. Both connections are
 * returned unstarted.
 */
#include "backend/rest/game_backend_client.h"

#include <nlohmann/json.hpp>

#include "backend/realtime/duel_connections.h"

namespace qd {

GameBackendClient::GameBackendClient(const HttpClient& http, const EnvironmentSetupData& environment,
                                     IRealtimeDatabase& database, const UserSessionModel& session)
    : _api(http, environment.BackendRestApiUrl, Logging::GetLog("ApiClient")), _database(database), _session(session) {}

BackendTask<> GameBackendClient::StartMatchmaking(KeeperCardAttributes keeper,
                                                  std::vector<StrikerCardAttributes> strikers, int botDifficulty,
                                                  int maximumMatchTimeInSeconds, KeeperCardAttributes botKeeper,
                                                  std::vector<StrikerCardAttributes> botStrikers) {
    // `subtractFans` is sent as null in each request. The bot's cards are nested under `botTeam`,
    // apart from the player's own. A `maximumMatchTimeInSeconds` of 30 is sent as
    // `maximumMatchmakingTimeSeconds: 30`.
    const Json body{{"subtractFans", nullptr},
                    {"keeperCard", ToJson(keeper)},
                    {"strikerCards", ToJson(strikers)},
                    {"botDifficulty", botDifficulty},
                    {"botTeam", {{"keeperCard", ToJson(botKeeper)}, {"strikerCards", ToJson(botStrikers)}}},
                    {"maximumMatchmakingTimeSeconds", maximumMatchTimeInSeconds}};
    return _api.PostJson("/v1/games/start", body.dump(), "StartMatchmaking");
}

BackendTask<> GameBackendClient::CancelMatchmaking() {
    return _api.PostJson("/v1/games/cancel", "", "CancelMatchmaking");
}

BackendTask<PlayerStateConnectionPtr> GameBackendClient::CreateCurrentPlayerStateConnection() {
    co_return std::make_shared<FirebaseTessalinPlayerStateConnection>(_database, PlayerId());
}

BackendTask<GameStateConnectionPtr> GameBackendClient::CreateGameStateConnection(std::string gameId) {
    // The player's id picks the path for input and also tells the player from the opponent, so it
    // must be a key among the duel's players.
    co_return std::make_shared<FirebaseGameStateConnection>(_database, PlayerId(), gameId);
}

BackendTask<GameFinishedReward> GameBackendClient::NotifyGameFinished(bool isWinner, int goals, int fans,
                                                                      bool shouldDropContainer) {
    const Json body{
        {"winner", isWinner}, {"goals", goals}, {"fans", fans}, {"shouldDropContainer", shouldDropContainer}};
    // Naming a reply type makes the body count: a successful answer with a blank body is an error
    // here.
    return _api.PostJson<GameFinishedReward>("/v1/games/finish", body.dump(), "NotifyGameFinished");
}

} // namespace qd
