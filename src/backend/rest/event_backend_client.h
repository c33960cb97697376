/*
 * Declares the event side of the backend: commands go through `ApiClient`, while live state comes
 * from connections built on the realtime database.
 */
#pragma once

#include "app/environment/environment_setup_data.h"
#include "backend/rest/api_client.h"
#include "domain/backend/backend_clients.h"
#include "platform/services/realtime/realtime_database.h"

namespace qd {

class EventBackendClient final : public IEventBackendClient, public Owner {
public:
    // `http` is copied and the REST address is taken from `environment` here, so neither has to
    // outlive the client. `database` is kept by reference and must.
    EventBackendClient(const HttpClient& http, const EnvironmentSetupData& environment, IRealtimeDatabase& database);

    BackendTask<> TestStartEvent() override;
    BackendTask<> JoinEvent(std::string eventId, std::vector<StrikerCardAttributes> strikers) override;
    BackendTask<EventPlayerStateConnectionPtr> CreatePlayerStateConnection(std::string eventId,
                                                                           std::string playerId) override;
    BackendTask<EventListConnectionPtr> CreateEventListConnection() override;
    BackendTask<EventPlayerBadgesConnectionPtr> CreateBadgesConnection(std::string eventId) override;
    BackendTask<EventGameConnectionPtr> CreateGameStateConnection(std::string eventId) override;

private:
    ApiClient _api;
    IRealtimeDatabase& _database;
};

} // namespace qd
