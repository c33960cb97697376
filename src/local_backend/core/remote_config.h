#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/runtime/json.h"

namespace qd::server {

/// The shipped configuration files, each of which a file of the same name in the overrides folder
/// replaces. Files are read at each use, so a change needs no restart.
class RemoteConfig {
public:
    explicit RemoteConfig(std::filesystem::path overrides) : _overrides(std::move(overrides)) {}

    /// An object from key to value.
    Json All() const;

    template <class Record>
    Record Get(const std::string& key) const {
        return FromJson<Record>(Value(key));
    }

private:
    Json Value(const std::string& key) const;

    std::filesystem::path _overrides;
};

} // namespace qd::server
