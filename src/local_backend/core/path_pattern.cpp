/*
 * Cuts slash-separated paths into segments and compares them with a pattern one by one, so a `*`
 * stands for exactly one segment.
 */
#include "local_backend/core/path_pattern.h"

#include <ranges>

namespace qd::server {

PathSegments SplitPath(std::string_view path) {
    PathSegments segments;
    for (const auto segment : std::views::split(path, '/')) {
        if (!segment.empty()) segments.emplace_back(segment.begin(), segment.end());
    }
    return segments;
}

std::optional<PathSegments> MatchPath(const PathSegments& pattern, const PathSegments& path) {
    if (pattern.size() != path.size()) return std::nullopt;
    PathSegments wildcards;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (pattern[i] == "*") wildcards.push_back(path[i]);
        else if (pattern[i] != path[i]) return std::nullopt;
    }
    return wildcards;
}

} // namespace qd::server
