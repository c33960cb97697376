#pragma once

namespace qd {

class Container;

/// The REST clients, the realtime connection and remote pictures.
void InstallGameBackend(Container& container);
/// The session's models and the small hosted-backend calls.
void InstallAuthData(Container& container);
void InstallCatalogService(Container& container);
void InstallAuth(Container& container);
void InstallLoginPage(Container& scene);

} // namespace qd
