#pragma once

#include <map>

#include "platform/runtime/property.h"

namespace qd {

/// The JSON text of every key that the remote configuration holds.
using RemoteConfigValues = std::map<std::string, std::string>;

struct RemoteConfigModel {
    /// The values after the latest successful fetch.
    Property<std::optional<RemoteConfigValues>> ConfigResponse;
    /// The gaming services are ready; the first execution starts the first fetch.
    Command<> Initialize;
    /// The first fetch has been requested.
    Property<bool> RemoteConfigInitialized;
    /// By the device's clock.
    DateTime LastFetch;
    Command<> RequestRefreshCheck;
};

} // namespace qd
