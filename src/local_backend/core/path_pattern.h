#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qd::server {

using PathSegments = std::vector<std::string>;

/// The parts between the slashes; empty ones are left out.
PathSegments SplitPath(std::string_view path);

/// The segments that stand where the pattern has a `*`, or nothing when the path does not match.
std::optional<PathSegments> MatchPath(const PathSegments& pattern, const PathSegments& path);

} // namespace qd::server
