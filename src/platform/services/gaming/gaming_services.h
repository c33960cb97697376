#pragma once

#include <expected>
#include <string>
#include <vector>

#include "platform/runtime/task.h"

namespace qd {

class IGamingServices {
public:
    virtual ~IGamingServices() = default;

    virtual bool IsSignedIn() const = 0;
    /// Starts the services in an environment, "production" or "development". The error says why they are out of reach.
    virtual Task<std::expected<void, std::string>> SignInAnonymously(std::string environment) = 0;
    /// The analytics consents that the player's region asks for, once signed in.
    virtual Task<std::expected<std::vector<std::string>, std::string>> CheckForRequiredConsents() = 0;
};

} // namespace qd
