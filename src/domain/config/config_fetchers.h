#pragma once

#include "domain/config/config_records.h"
#include "domain/config/feedback_popup_config.h"
#include "domain/containers/unlocking_configs_model.h"
#include "domain/preconditions/preconditions.h"
#include "foundation/config/remote_configuration_fetcher.h"

/// The fetchers that do more than copy their record.
namespace qd {

class SceneManager;
struct CardConfigurations;

/// Writes the listed keepers' clip addresses into the catalogue.
class KeeperVideoUrlFetcher final : public RemoteConfigurationFetcher<KeeperVideoUrlsModel> {
public:
    KeeperVideoUrlFetcher(RemoteConfigModel& model, KeeperVideoUrlsModel& urls, CardConfigurations& cards)
        : RemoteConfigurationFetcher("keeperVideoUrls", model, urls, "KeeperVideoUrlFetcher"), _cards(cards) {}

private:
    void ApplyConfiguration(const KeeperVideoUrlsModel& source, KeeperVideoUrlsModel& destination) override;

    CardConfigurations& _cards;
};

/// Compares the first three numbers of each; a text that does not begin with three is warned of, and blocks nobody.
bool IsVersionTooOld(std::string_view currentVersion, std::string_view requiredVersion);

/// Replaces the whole game by the request to update when this version is too old.
class RequiredVersionFetcher final : public RemoteConfigurationFetcher<RequiredAppVersion> {
public:
    RequiredVersionFetcher(RemoteConfigModel& model, RequiredAppVersion& version, SceneManager& scenes)
        : RemoteConfigurationFetcher("requiredVersion", model, version), _scenes(scenes) {}

private:
    void ApplyConfiguration(const RequiredAppVersion& source, RequiredAppVersion& destination) override;

    SceneManager& _scenes;
};

/// Lets the inventory load once the first fetch has answered, with the shipped definitions if it brought none.
class UnlockingConfigsFetcher final : public RemoteConfigurationFetcher<UnlockingConfigDataContainer> {
public:
    UnlockingConfigsFetcher(RemoteConfigModel& model, UnlockingConfigDataContainer& data,
                            UnlockingConfigsModel& configs, InventoryServicePreconditions& gate)
        : RemoteConfigurationFetcher("unlockingConfigs", model, data), _configs(configs), _gate(gate) {}

private:
    void ApplyConfiguration(const UnlockingConfigDataContainer& source,
                            UnlockingConfigDataContainer& destination) override;
    void OnRemoteConfigurationApplied() override { OpenGate(); }
    // With the remote value missing or refused the inventory would never load; the shipped configs serve instead.
    void OnRemoteConfigurationNotAvailable() override { OpenGate(); }
    void OpenGate() { _gate.DynamicUnlockingConfigsProcessed.Set(true); }

    UnlockingConfigsModel& _configs;
    InventoryServicePreconditions& _gate;
};

class FeedbackPopupConfigFetcher final : public RemoteConfigurationFetcher<FeedbackPopupConfig> {
public:
    FeedbackPopupConfigFetcher(RemoteConfigModel& model, FeedbackPopupConfig& config, FeedbackPopupPreconditions& gate)
        : RemoteConfigurationFetcher("feedbackPopupConfig", model, config), _gate(gate) {}

private:
    void OnRemoteConfigurationApplied() override { OpenGate(); }
    void OnRemoteConfigurationNotAvailable() override { OpenGate(); }
    void OpenGate() { _gate.FeedbackPopupConfig.Set(&_configuration); }

    FeedbackPopupPreconditions& _gate;
};

} // namespace qd
