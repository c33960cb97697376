/*
 * Gathers configuration values from JSON files in two folders, where a file in the overrides
 * folder wins over the shipped one.
 */
#include "local_backend/core/remote_config.h"

#include <fstream>
#include <set>

#include "platform/runtime/assets.h"

namespace qd::server {

Json RemoteConfig::All() const {
    // The set merges a key found in both folders; one found only among the overrides is listed
    // too.
    std::set<std::string> keys;
    for (const auto& folder : {Assets::Path("config"), _overrides}) {
        if (!std::filesystem::is_directory(folder)) continue;
        for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder)) {
            if (file.extension() == ".json") keys.insert(file.stem());
        }
    }
    Json values = Json::object();
    for (const std::string& key : keys) values[key] = Value(key);
    return values;
}

// The replacement is taken whole, not merged member by member. A file that is missing or malformed
// makes the parse throw.
Json RemoteConfig::Value(const std::string& key) const {
    const std::string name = key + ".json";
    const auto replacement = _overrides / name;
    return Json::parse(
        std::ifstream(std::filesystem::exists(replacement) ? replacement : Assets::Path("config/" + name)));
}

} // namespace qd::server
