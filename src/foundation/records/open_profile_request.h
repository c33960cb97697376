/*
 * A value that can be compared, hashed and printed; equality and hash both take in the id and the
 * name, so equal requests hash alike.
 */
#pragma once

#include <fmt/format.h>
#include <string>

namespace qd {

struct OpenProfileRequest {
    std::string PlayerId;
    std::string PlayerName;

    bool operator==(const OpenProfileRequest&) const = default;
};

} // namespace qd

template <>
struct std::hash<qd::OpenProfileRequest> {
    std::size_t operator()(const qd::OpenProfileRequest& request) const noexcept {
        const std::size_t id = std::hash<std::string>()(request.PlayerId);
        // The shifts make the order of the two strings count. A plain XOR would give 0 whenever id
        // and name were the same text.
        return id ^ (std::hash<std::string>()(request.PlayerName) + 0x9e3779b97f4a7c15 + (id << 6) + (id >> 2));
    }
};

/// "OpenProfileRequest { PlayerId = 7F2A, PlayerName = Rival }".
template <>
struct fmt::formatter<qd::OpenProfileRequest> : fmt::formatter<std::string_view> {
    auto format(const qd::OpenProfileRequest& request, format_context& context) const {
        return fmt::format_to(context.out(), "OpenProfileRequest {{ PlayerId = {}, PlayerName = {} }}",
                              request.PlayerId, request.PlayerName);
    }
};
