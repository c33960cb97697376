#pragma once

#include <expected>
#include <string>
#include <vector>

#include "platform/runtime/task.h"

namespace qd {

enum class GamingServicesState { Uninitialized, Initializing, Initialized };

class IGamingServices {
public:
    virtual ~IGamingServices() = default;

    virtual GamingServicesState State() const = 0;
    /// Starts the services in an environment, "production" or "development". The error says why they are out of reach.
    virtual Task<std::expected<void, std::string>> Initialize(std::string environment) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual Task<std::expected<void, std::string>> SignInAnonymously() = 0;
    /// The analytics consents that the player's region asks for, once signed in.
    virtual Task<std::expected<std::vector<std::string>, std::string>> CheckForRequiredConsents() = 0;
};

} // namespace qd
