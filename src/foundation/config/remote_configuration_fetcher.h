#pragma once

#include "foundation/config/remote_config_model.h"
#include "foundation/logging/logger.h"
#include "platform/runtime/container.h"
#include "platform/runtime/json.h"

namespace qd {

/// The part of a fetcher that does not depend on its record's type.
class ConfigurationFetcherBase : public Owner {
public:
    virtual ~ConfigurationFetcherBase() = default;

    /// Applies config/<key>.json, then every remote value of the key.
    void Initialize();

protected:
    /// The logger takes the fetcher's class name; without one, the key's with a capital and "Fetcher".
    ConfigurationFetcherBase(RemoteConfigModel& model, std::string configKey, std::string fetcherName);

    virtual void OnRemoteConfigurationApplied() {}
    /// The first response lacks the key, or a response's value is empty or unreadable.
    virtual void OnRemoteConfigurationNotAvailable() {}

    const Logger Log;

    /// A record read, written again with indents, and what copies it into the shared one.
    struct ReadRecord {
        std::string Printed;
        Action Apply;
    };

private:
    virtual ReadRecord Read(std::string_view json) = 0;
    void OnResponse(const RemoteConfigValues& values);
    bool TryApplyRemote(const std::string& json);

    RemoteConfigModel& _model;
    const std::string _configKey;
    bool _hadResponse = false;
};

/// Keeps one shared record equal to its key's configuration. Derive only to add to a step or a hook.
template <class Configuration>
class RemoteConfigurationFetcher : public ConfigurationFetcherBase {
public:
    RemoteConfigurationFetcher(std::string configKey, RemoteConfigModel& model, Configuration& configuration,
                               std::string fetcherName = {})
        : ConfigurationFetcherBase(model, std::move(configKey), std::move(fetcherName)), _configuration(configuration) {
    }

protected:
    virtual void ApplyConfiguration(const Configuration& source, Configuration& destination) { destination = source; }

    Configuration& _configuration;

private:
    ReadRecord Read(std::string_view json) final {
        auto read = std::make_shared<const Configuration>(FromJsonText<Configuration>(json));
        return {ToJsonText(*read, JsonNulls::Write, 2), [this, read] { ApplyConfiguration(*read, _configuration); }};
    }
};

/// Binds a fetcher that only copies the record, which is bound elsewhere.
template <class Configuration>
void BindRemoteConfigurationFetcher(Container& scene, std::string configKey, std::string fetcherName = {}) {
    using Fetcher = RemoteConfigurationFetcher<Configuration>;
    scene.Bind<Fetcher>([&scene, configKey, fetcherName] {
        return std::make_unique<Fetcher>(configKey, scene.Resolve<RemoteConfigModel>(typeid(Fetcher)),
                                         scene.Resolve<Configuration>(typeid(Fetcher)), fetcherName);
    });
}

/// Binds the record, and a fetcher that only copies it.
template <class Configuration>
void BindRemoteConfiguration(Container& scene, std::string configKey, std::string fetcherName = {}) {
    scene.Bind<Configuration>();
    BindRemoteConfigurationFetcher<Configuration>(scene, std::move(configKey), std::move(fetcherName));
}

} // namespace qd
