/*
 * Sets up the backend that a journey runs against and the configuration it serves. Overrides are
 * files in the backend's config folder, and the constructor writes an empty guide configuration
 * there before the backend starts.
 */
#include "journeys/support/world.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/runtime/assets.h"
#include "platform/runtime/json.h"

namespace qd {

World::World() {
    std::ofstream(Folder("backend/config") / "guideConfig.json") << "{}";
    StartBackend();
}

void World::StartBackend() {
    // The port is 0 at first, which leaves the choice to the system; the one received is kept, so
    // a later start uses the same address.
    _backend.emplace(server::BackendOptions{.Port = _port, .DataFolder = Folder("backend"), .Seed = 1});
    _port = _backend->Port();
}

void World::OverrideConfig(const std::string& key, const std::string& patch) {
    // The patch applies to the shipped value, not to an earlier override, so a second call for the
    // same key replaces the first.
    Json value = Json::parse(Assets::ReadText("config/" + key + ".json"));
    value.merge_patch(Json::parse(patch));
    std::ofstream(Folder("backend/config") / (key + ".json")) << value;
}

void World::EnableGuides(const std::string& configPatch) {
    OverrideConfig("guideConfig", configPatch);
}

void World::SkipTutorial() {
    OverrideConfig("tutorialConfig", R"({"tutorialEnabled": false, "matches": []})");
}

void World::ShareIdentities(const std::string& fromProfile, const std::string& toProfile) const {
    constexpr auto File = "provider_identities.json";
    std::filesystem::copy_file(Folder(fromProfile) / File, Folder(toProfile) / File,
                               std::filesystem::copy_options::overwrite_existing);
}

} // namespace qd
