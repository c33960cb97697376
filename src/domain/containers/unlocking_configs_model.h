#pragma once

#include "domain/containers/drop_container.h"
#include "domain/containers/unlocking_config.h"
#include "foundation/errors/service_exception.h"

namespace qd {

class JsonMap;

/// An unlocking configuration as remote configuration holds it.
struct UnlockingConfigData {
    std::string UnlockingConfigId;
    int SecondsToUnlock = 0;
    int FullUnlockPriceInGems = 0;
    /// The container's look: "standard" or "premium".
    std::string UnlockingMedia;
    std::string DropRevealType;

    void MapJson(JsonMap& map);
};

struct UnlockingConfigDataContainer {
    std::vector<UnlockingConfigData> UnlockingConfigsData;

    void MapJson(JsonMap& map);
};

namespace DropContainerException {

struct InvalidUnlockingConfigData : ServiceException {
    explicit InvalidUnlockingConfigData(const std::string& property)
        : ServiceException("Invalid value for property " + property + " in the remote record unlockingConfigs",
                           "Check that remote configuration for typos") {}
};

} // namespace DropContainerException

/// The picture of a pack of the look "standard" or "premium".
inline std::string MatchPackPicture(const std::string& unlockingMedia) {
    return "T1_matchPack_" + unlockingMedia + "_pack";
}

/// What a pack whose own look is unknown shows.
inline const std::string StandardMatchPackPicture = MatchPackPicture("standard");
inline const std::string PremiumMatchPackPicture = MatchPackPicture("premium");

/// Boxes have no picture of their own, and look like the best pack.
inline const std::string& MatchPackPictureOf(DropRevealType type) {
    return type == DropRevealType::StandardPack ? StandardMatchPackPicture : PremiumMatchPackPicture;
}

namespace UnlockingConfigCreator {

/// Logs and throws `InvalidUnlockingConfigData` for an unknown look.
UnlockingConfig Create(const UnlockingConfigData& data);

} // namespace UnlockingConfigCreator

class UnlockingConfigsModel {
public:
    void LoadConfigs(std::vector<UnlockingConfig> configs) { _configs = std::move(configs); }
    /// Logs an error for an unknown id.
    std::optional<UnlockingConfig> GetUnlockingConfig(const std::string& id) const;

private:
    std::vector<UnlockingConfig> _configs;
};

} // namespace qd
