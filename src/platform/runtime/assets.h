#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The files that ship with the game, hand-written or generated, by their path under assets/.
namespace qd::Assets {

/// Nothing for a missing file or a path that leaves the assets.
std::optional<std::filesystem::path> Find(std::string_view relativePath);
/// These two throw when the file is missing.
std::filesystem::path Path(std::string_view relativePath);
std::string ReadText(std::string_view relativePath);

} // namespace qd::Assets
