/*
 * Resolves asset paths in two folders beside the program, shipped before generated, so a file in
 * the first hides its namesake in the second. Path and ReadText build on Find and throw where it
 * finds nothing.
 */
#include "platform/runtime/assets.h"

#include <QCoreApplication>
#include <fstream>
#include <sstream>

namespace qd {

std::optional<std::filesystem::path> Assets::Find(std::string_view relativePath) {
    // Normalised first, so that a hidden climb shows: locale/../../x becomes ../x and is refused.
    const auto path = std::filesystem::path(relativePath).lexically_normal();
    if (path.empty() || path.is_absolute() || *path.begin() == "..") return std::nullopt;

    static const std::filesystem::path programFolder = QCoreApplication::applicationDirPath().toStdString();
    for (const char* root : {"shipped", "generated"}) {
        std::error_code ignored;
        if (auto file = programFolder / root / path; std::filesystem::exists(file, ignored)) return file;
    }
    return std::nullopt;
}

std::filesystem::path Assets::Path(std::string_view relativePath) {
    if (auto path = Find(relativePath)) return *path;
    throw std::runtime_error("Missing asset " + std::string(relativePath));
}

std::string Assets::ReadText(std::string_view relativePath) {
    std::ostringstream text;
    text << std::ifstream(Path(relativePath), std::ios::binary).rdbuf();
    return std::move(text).str();
}

} // namespace qd
