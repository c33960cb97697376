#pragma once

#include <filesystem>
#include <string>

class QImage;

namespace qd {

/// The picture as a PNG file, shrunk where needed so that no side is longer than `maxSide`.
std::string EncodePng(const QImage& picture, int maxSide);

/// A zip archive whose only entry is the file, which another writer may have open. Throws when it fails.
std::string ZipFile(const std::filesystem::path& file);

} // namespace qd
