#include "platform/services/sign_in/device.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cctype>
#include <fmt/format.h>

#include "platform/engine/application.h"
#include "platform/runtime/console.h"
#include "platform/runtime/private_file.h"

namespace qd {
namespace {

constexpr std::size_t IdLength = 32;
constexpr std::string_view Blanks = " \t\r\n";

bool IsId(std::string_view text) {
    return text.size() == IdLength && std::ranges::all_of(text, [](char c) { return std::isxdigit(c) != 0; });
}

} // namespace

std::string NewSecret() {
    QRandomGenerator& random = *QRandomGenerator::system();
    return fmt::format("{:016x}{:016x}", random.generate64(), random.generate64());
}

Device::Device(const Application& application) : _application(application) {
    Reload();
}

void Device::Reload() {
    const std::filesystem::path path = _application.ProfileFolder() / "device_id";
    const PrivateFile file(path);
    // Mends a damaged id starting a new guest, which lost the player's account: only a missing file does that.
    if (std::error_code error; !std::filesystem::exists(path, error) && !error) {
        _id = NewSecret();
        try {
            file.Write(_id);
        } catch (const std::runtime_error& failure) {
            // A guest whose id is not kept would lose the account at the next start: the sign-in says so instead.
            Console::Write(LogType::Warning, failure.what());
            _id.clear();
        }
        return;
    }
    std::string text;
    try {
        text = file.Read();
    } catch (const std::runtime_error&) {
        // Told by the sign-in, which cannot go on without it.
    }
    const std::size_t first = text.find_first_not_of(Blanks);
    const std::string_view id = first == std::string::npos
                                    ? ""
                                    : std::string_view(text).substr(first, text.find_last_not_of(Blanks) + 1 - first);
    _id = IsId(id) ? std::string(id) : std::string();
}

} // namespace qd
