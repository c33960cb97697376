#pragma once

#include <string>

namespace qd {

struct OpenProfileRequest {
    std::string PlayerId;
    std::string PlayerName;

    bool operator==(const OpenProfileRequest&) const = default;
};

} // namespace qd
