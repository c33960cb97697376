#pragma once

#include <string>

#include "platform/runtime/json.h"

namespace qd {

/// What the build wrote about itself into BuildMetaData.json.
struct BuildMetaData {
    std::string GitBranchName;
    std::string GitCommitHash;
    std::string BuildDateTime;
    std::string Version = "0.0.0";
    /// Positive only when a build service made the build.
    int CloudBuildBuildNumber = 0;
    /// The build service's name for what it built.
    std::string CloudBuildTargetName;

    /// The shipped record, loaded once; null when it was not shipped, or a throw when `throwIfNotFound`.
    static const BuildMetaData* GetInstance(bool throwIfNotFound);
    static const BuildMetaData& Instance() { return *GetInstance(true); }

    /// "2.0.1", "2.0.1 (ab12cd3/main)" or "2.0.1 (ab12cd3 #57)".
    std::string FullVersionText() const;

    void MapJson(JsonMap& map);
};

} // namespace qd
