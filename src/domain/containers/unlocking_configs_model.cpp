/*
 * Reads unlocking records from JSON, turns each record into an `UnlockingConfig`, and looks the
 * loaded configurations up by id. A bad look stops the creation with an exception, while an
 * unknown id only yields an empty result.
 */
#include "domain/containers/unlocking_configs_model.h"

#include "foundation/logging/logger.h"
#include "platform/runtime/json.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("DropContainer");

} // namespace

void UnlockingConfigData::MapJson(JsonMap& map) {
    map.Required("unlockingConfigId", UnlockingConfigId);
    map("secondsToUnlock", SecondsToUnlock);
    map("fullUnlockPriceInGems", FullUnlockPriceInGems);
    map("unlockingMedia", UnlockingMedia);
    map.Required("dropRevealType", DropRevealType);
}

void UnlockingConfigDataContainer::MapJson(JsonMap& map) {
    map.Required("unlockingConfigs", UnlockingConfigsData);
}

UnlockingConfig UnlockingConfigCreator::Create(const UnlockingConfigData& data) {
    // The look becomes part of both asset names below, so a value outside these two must not get
    // through.
    if (data.UnlockingMedia != "standard" && data.UnlockingMedia != "premium") {
        const DropContainerException::InvalidUnlockingConfigData error("unlockingMedia");
        Log.Error("Unable to create UnlockingConfig with id {}. {}. {}", data.UnlockingConfigId, error.Description(),
                  error.Suggestion());
        throw error;
    }
    // The provider builds its price ranges in its constructor, from the same two numbers that the
    // configuration keeps.
    return {.UnlockingConfigId = data.UnlockingConfigId,
            .IconAssetAddress = MatchPackPicture(data.UnlockingMedia),
            .BackgroundAssetAddress = "T1_matchPack_" + data.UnlockingMedia + "_background",
            .SecondsToUnlock = data.SecondsToUnlock,
            .FullUnlockPriceInGems = data.FullUnlockPriceInGems,
            .DynamicUnlockPriceProvider = DynamicUnlockPriceProvider(data.SecondsToUnlock, data.FullUnlockPriceInGems)};
}

std::optional<UnlockingConfig> UnlockingConfigsModel::GetUnlockingConfig(const std::string& id) const {
    const auto found = std::ranges::find(_configs, id, &UnlockingConfig::UnlockingConfigId);
    if (found != _configs.end()) return *found;
    // Built only for its message and not thrown, so the caller has to handle the empty result.
    const CommonServiceException::UnavailableUnlockingConfig error(id);
    Log.Error("Unable to find UnlockingConfig. {}", error.what());
    return std::nullopt;
}

} // namespace qd
