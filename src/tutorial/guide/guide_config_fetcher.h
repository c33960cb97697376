/*
 * Holds back the first-time guides until the player's data is in and a guide configuration has
 * been served. The fetcher hands the applied configuration to the gate as a pointer, and
 * AllSatisfy combines that with the player data's own conditions.
 */
#pragma once

#include "domain/config/guide_config.h"
#include "domain/preconditions/preconditions.h"
#include "foundation/config/remote_configuration_fetcher.h"

namespace qd {

class GuideTriggerProcessorPreconditions {
public:
    explicit GuideTriggerProcessorPreconditions(const PlayerDataUsingPreconditions& playerData)
        : _playerData(playerData) {}

    // Null until the fetcher sets it. The type needs its qd:: prefix, as the member has the same
    // name.
    Property<const qd::GuideConfig*> GuideConfig;

    Observable<bool> AllSatisfy() const { return AllOf(_playerData.AllSatisfy(), GuideConfig); }

private:
    const PlayerDataUsingPreconditions& _playerData;
};

/// Only a remote value opens the gate, so the backend switches all first-time guides off by serving none.
class GuideConfigFetcher final : public RemoteConfigurationFetcher<GuideConfig> {
public:
    GuideConfigFetcher(RemoteConfigModel& model, GuideConfig& config, GuideTriggerProcessorPreconditions& gate)
        : RemoteConfigurationFetcher("guideConfig", model, config), _gate(gate) {}

private:
    void OnRemoteConfigurationApplied() override { _gate.GuideConfig.Set(&_configuration); }

    GuideTriggerProcessorPreconditions& _gate;
};

} // namespace qd
