/*
 * Picks the settings of one environment out of a JSON container that holds several. The asset's
 * text is read into a container record, whose default purpose then selects the entry to return. A
 * missing asset or a purpose without an entry raises an exception.
 */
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
    // DefaultEnvironmentOf searches by this field, so it is the one mapped as required.
    map.Required("purpose", Purpose);
    map("backendRestApiUrl", BackendRestApiUrl);
    map("websiteUrl", WebsiteUrl);
    map("storePageUrl", StorePageUrl);
    map("chatAppId", ChatAppId);
    map("adsAppKeyIos", AdsAppKeyIos);
    map("adsAppKey", AdsAppKey);
}

EnvironmentSetupData DefaultEnvironmentOf(const std::string& container) {
    // The two names bind by the order of the container's fields.
    const auto [environments, purpose] = FromJsonText<EnvironmentSetupDataContainer>(container);
    const auto found = std::ranges::find(environments, purpose, &EnvironmentSetupData::Purpose);
    // Bound as none, the environment would be read through a null reference by the first service that asks for it.
    if (found == environments.end()) throw std::runtime_error(fmt::format("There is no {} environment", purpose));
    // This returns a copy, because the container it lies in ends with the call.
    return *found;
}

EnvironmentSetupData LoadDefaultEnvironment() {
    constexpr std::string_view file = "data/environments.json";
    if (!Assets::Find(file))
        throw std::runtime_error("Create a 'EnvironmentSetupDataContainer' environment container under Resources!");
    return DefaultEnvironmentOf(Assets::ReadText(file));
}

} // namespace qd
