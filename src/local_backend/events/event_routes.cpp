/*
 * Connects the requests about live events to the running events, and adds the route that starts
 * one on demand only outside production.
 */
#include "local_backend/duels/team_cards.h"
#include "local_backend/events/live_event.h"
#include "local_backend/routes.h"
#include "local_backend/services.h"

namespace qd::server {
namespace {

Json JoinEvent(Services& services, const Call& call) {
    // The event is looked up before the cards are read, since a call's object is evaluated before
    // its arguments.
    services.Events.Get(call.Body.Text("eventId")).Join(call.Player, ReadStrikers(services, call.Player, call.Body));
    return {};
}

Json StartEvent(Services& services, const Call&) {
    return {{"eventId", services.Events.StartSoon()}};
}

} // namespace

void AddEventRoutes(Router& router, Services& services) {
    router.Rest("/v1/events/join", With(services, JoinEvent));
    if (!services.IsProduction) router.Rest("/test/start-event", With(services, StartEvent));
}

} // namespace qd::server
