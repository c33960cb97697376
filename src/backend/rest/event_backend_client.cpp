/*
 * Sends event commands over REST and creates the connections that follow an event in the realtime
 * database. The commands ignore the reply's body and report only success or a `BackendError`. The
 * `Create` methods contact no server: they return a connection that is not started, and its state
 * stays empty until the caller starts it.
 */
#include "backend/rest/event_backend_client.h"

#include <nlohmann/json.hpp>

#include "backend/realtime/event_connections.h"

namespace qd {

EventBackendClient::EventBackendClient(const HttpClient& http, const EnvironmentSetupData& environment,
                                       IRealtimeDatabase& database)
    : _api(http, environment.BackendRestApiUrl, Logging::GetLog("ApiClient")), _database(database) {}

BackendTask<> EventBackendClient::TestStartEvent() {
    return _api.PostJson("/test/start-event", "", "TestStartEvent");
}

BackendTask<> EventBackendClient::JoinEvent(std::string eventId, std::vector<StrikerCardAttributes> strikers) {
    const Json body{{"eventId", eventId}, {"strikerCards", ToJson(strikers)}};
    // The body is turned into text before the call, so the task holds no reference to the local
    // `Json`.
    return _api.PostJson("/v1/events/join", body.dump(), "JoinEvent");
}

BackendTask<EventPlayerStateConnectionPtr> EventBackendClient::CreatePlayerStateConnection(std::string eventId,
                                                                                           std::string playerId) {
    // The connection keeps a reference to the database, which must outlive it.
    co_return std::make_shared<FirebaseEventPlayerStateConnection>(_database, eventId, playerId);
}

BackendTask<EventListConnectionPtr> EventBackendClient::CreateEventListConnection() {
    co_return std::make_shared<FirebaseEventListConnection>(_database);
}

BackendTask<EventPlayerBadgesConnectionPtr> EventBackendClient::CreateBadgesConnection(std::string eventId) {
    co_return std::make_shared<FirebaseEventPlayerBadgesConnection>(_database, eventId);
}

BackendTask<EventGameConnectionPtr> EventBackendClient::CreateGameStateConnection(std::string eventId) {
    co_return std::make_shared<FirebaseEventGameStateConnection>(_database, eventId);
}

} // namespace qd
