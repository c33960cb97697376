#include "app/environment/environment_setup_data.h"

#include "platform/runtime/assets.h"

namespace qd {
namespace {

struct EnvironmentSetupDataContainer {
    std::vector<EnvironmentSetupData> Environments;
    EnvironmentPurpose DefaultEnvironmentPurpose = EnvironmentPurpose::Local;

    void MapJson(JsonMap& map) {
        map.Required("defaultEnvironmentPurpose", DefaultEnvironmentPurpose);
        map.Required("environments", Environments);
    }
};

} // namespace

void EnvironmentSetupData::MapJson(JsonMap& map) {
    map.Required("purpose", Purpose);
    map("backendRestApiUrl", BackendRestApiUrl);
    map("websiteUrl", WebsiteUrl);
    map("storePageUrl", StorePageUrl);
    map("chatAppId", ChatAppId);
    map("adsAppKeyIos", AdsAppKeyIos);
    map("adsAppKey", AdsAppKey);
}

EnvironmentSetupData LoadDefaultEnvironment() {
    constexpr std::string_view file = "data/environments.json";
    if (!Assets::Find(file))
        throw std::runtime_error("Create a 'EnvironmentSetupDataContainer' environment container under Resources!");
    const auto [environments, purpose] = FromJsonText<EnvironmentSetupDataContainer>(Assets::ReadText(file));
    const auto found = std::ranges::find(environments, purpose, &EnvironmentSetupData::Purpose);
    // Bound as none, the missing environment would only fail later, far from its cause.
    if (found == environments.end()) throw std::runtime_error(fmt::format("{} has no {} environment", file, purpose));
    return *found;
}

} // namespace qd
