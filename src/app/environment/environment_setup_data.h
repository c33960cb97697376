#pragma once

#include "foundation/records/enums.h"
#include "platform/runtime/json.h"

namespace qd {

inline bool AreDebugFeaturesAllowed(EnvironmentPurpose purpose) {
    return purpose != EnvironmentPurpose::Production;
}

/// The settings of one environment. No address ends in a slash.
struct EnvironmentSetupData {
    EnvironmentPurpose Purpose = EnvironmentPurpose::Local;
    /// Shipped empty where the game starts a backend of its own.
    std::string BackendRestApiUrl;
    std::string WebsiteUrl;
    /// Where the game is rated and updated.
    std::string StorePageUrl;
    std::string ChatAppId;
    /// The rewarded videos' application keys: on an iPhone, and on every other platform.
    std::string AdsAppKeyIos;
    std::string AdsAppKey;

    void MapJson(JsonMap& map);
};

/// The first record of the container's default purpose. Throws when there is none.
EnvironmentSetupData DefaultEnvironmentOf(const std::string& container);
/// The default environment of data/environments.json.
EnvironmentSetupData LoadDefaultEnvironment();

} // namespace qd
