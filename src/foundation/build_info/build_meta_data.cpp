/*
 * Loads the build's JSON record from the assets at most once and turns it into a version text for
 * display.
 */
#include "foundation/build_info/build_meta_data.h"

#include "platform/runtime/assets.h"

namespace qd {

const BuildMetaData* BuildMetaData::GetInstance(bool throwIfNotFound) {
    // A missing file is remembered too, so later calls do not look for it again. If parsing
    // throws, the static stays uninitialized and the next call reads the file again.
    static const std::optional<BuildMetaData> instance = []() -> std::optional<BuildMetaData> {
        constexpr std::string_view file = "BuildMetaData.json";
        if (!Assets::Find(file)) return std::nullopt;
        return FromJsonText<BuildMetaData>(Assets::ReadText(file));
    }();
    if (!instance && throwIfNotFound) throw std::runtime_error("'BuildMetaData' file not found in Resources");
    return instance ? &*instance : nullptr;
}

std::string BuildMetaData::FullVersionText() const {
    // The missing hash wins over a build number: "2.0.1" with number 57 and no hash gives just
    // "2.0.1".
    if (GitCommitHash.empty()) return Version;
    if (CloudBuildBuildNumber <= 0) return fmt::format("{} ({}/{})", Version, GitCommitHash, GitBranchName);
    return fmt::format("{} ({} #{})", Version, GitCommitHash, CloudBuildBuildNumber);
}

// These keys are the contract with the JSON file, so a field can be renamed freely but its key
// cannot.
void BuildMetaData::MapJson(JsonMap& map) {
    map("GitBranchName", GitBranchName);
    map("GitCommitHash", GitCommitHash);
    map("BuildDateTime", BuildDateTime);
    map("Version", Version);
    map("CloudBuildBuildNumber", CloudBuildBuildNumber);
    map("CloudBuildTargetName", CloudBuildTargetName);
}

} // namespace qd
