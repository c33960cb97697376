#pragma once

namespace qd {

class Container;

/// Binds `IWebClient`, `IHostedBackend`, `IGamingServices`, `IRemoteConfig`, `IRealtimeDatabase`, `IChatClient`,
/// `INetworkTime`, `ISignInProviders`, `IRewardedVideo`, `IPlatformStore` and `Device`. Needs a `BackendAddress`,
/// the `Application` and a `Random`.
void InstallOutsideServices(Container& container);

} // namespace qd
