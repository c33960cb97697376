/*
 * Declares the functions that register each feature area's handlers on a router, all of them
 * working on one shared Services.
 */
#pragma once

#include "local_backend/net/router.h"

namespace qd::server {

struct Services;

void AddAccountRoutes(Router& router, Services& services);
void AddCloudFunctions(Router& router, Services& services);
void AddDuelRoutes(Router& router, Services& services);
void AddEconomyRoutes(Router& router, Services& services);
void AddEventRoutes(Router& router, Services& services);
void AddLeaderboardRoutes(Router& router, Services& services);

// The handler keeps only a reference, so `services` must outlive the router that holds it.
inline Router::Handler With(Services& services, Json (*handler)(Services&, const Call&)) {
    return std::bind_front(handler, std::ref(services));
}

} // namespace qd::server
