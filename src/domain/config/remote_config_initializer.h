#pragma once

#include "foundation/config/remote_config_model.h"
#include "foundation/records/enums.h"
#include "platform/services/gaming/remote_config.h"

namespace qd {

/// Requests the first fetch once the gaming services are ready, and hands the result of every fetch to the fetchers.
class RemoteConfigInitializer : public Owner {
public:
    RemoteConfigInitializer(const EnvironmentPurpose& purpose, RemoteConfigModel& model, IRemoteConfig& remoteConfig)
        : _purpose(purpose), _model(model), _remoteConfig(remoteConfig) {}

    void Initialize();

private:
    void FetchAll();
    void OnFetchCompleted(RemoteConfigStatus status);

    const EnvironmentPurpose _purpose;
    RemoteConfigModel& _model;
    IRemoteConfig& _remoteConfig;
};

/// Fetches the required version again every quarter of an hour, for as long as the dashboard is open.
class RemoteConfigRefresher : public Owner {
public:
    RemoteConfigRefresher(const EnvironmentPurpose& purpose, RemoteConfigModel& model, IRemoteConfig& remoteConfig)
        : _purpose(purpose), _model(model), _remoteConfig(remoteConfig) {}

    void Initialize();

private:
    void RefreshIfDue();

    const EnvironmentPurpose _purpose;
    RemoteConfigModel& _model;
    IRemoteConfig& _remoteConfig;
};

} // namespace qd
