#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/runtime/observable.h"

namespace qd {

struct RemoteConfigAppAttributes {
    std::string Version;
    std::string Environment;
};

enum class RemoteConfigStatus { Failed, Success };

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    virtual void SetCustomUserId(std::string userId) = 0;
    /// No keys means all of them. What arrives is merged into the held configuration.
    virtual void Fetch(RemoteConfigAppAttributes attributes, std::vector<std::string> keys = {}) = 0;
    virtual Observable<RemoteConfigStatus> FetchCompleted() const = 0;

    /// The JSON text of every key that is held.
    virtual const std::map<std::string, std::string>& Values() const = 0;
};

} // namespace qd
