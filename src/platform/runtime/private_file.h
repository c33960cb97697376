#pragma once

#include <filesystem>
#include <string>

namespace qd {

/// A small file that only its owner can read, and of which a crash never leaves half.
class PrivateFile {
public:
    explicit PrivateFile(std::filesystem::path path) : _path(std::move(path)) {}

    /// Empty when there is no such file. Both throw when the disk fails.
    std::string Read() const;
    void Write(const std::string& text) const;

private:
    std::filesystem::path _path;
};

} // namespace qd
