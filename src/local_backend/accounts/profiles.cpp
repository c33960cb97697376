/*
 * Reads and changes the name and avatar kept in a player's row, and builds the addresses of the
 * pictures that the backend serves. An own avatar is stored without the base URL and gets the
 * current one back on reading, so both directions must agree on the leading slash.
 */
#include "local_backend/accounts/profiles.h"

#include <QRegularExpression>
#include <QUrl>
#include <fmt/format.h>

#include "local_backend/core/database.h"
#include "local_backend/core/refusal.h"
#include "local_backend/core/unix_time.h"

namespace qd::server {
namespace {

// Pictures are numbered from 00 to 23. Another count would give many names a different picture.
constexpr int AvatarCount = 24;

} // namespace

Profile Profiles::Of(const std::string& player) {
    const auto row = _database.Row("SELECT display_name, avatar, created_at FROM players WHERE id = ?", player);
    Require(row.has_value(), Reason::NotFound, "There is no such player");

    Profile profile{.Id = player, .CreatedAt = FromUnixTime(row->at("created_at"))};
    // A null column leaves the optional empty, which `ShownName` turns into a guest's name.
    if (const Json& name = row->at("display_name"); name.is_string()) {
        profile.DisplayName = name.get<std::string>();
    }
    if (const Json& avatar = row->at("avatar"); avatar.is_string()) {
        const auto address = avatar.get<std::string>();
        profile.AvatarUrl = address.starts_with('/') ? _baseUrl + address : address;
    }
    return profile;
}

void Profiles::SetDisplayName(const std::string& player, const std::string& name) {
    // Must come before the update, which stores whatever it is given. An unknown player matches no
    // row, and the call still returns normally.
    RequireValidName(name);
    _database.Execute("UPDATE players SET display_name = ? WHERE id = ?", name, player);
}

void Profiles::SetAvatarUrl(const std::string& player, const std::string& url) {
    const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
    Require(parsed.isValid() && !parsed.host().isEmpty() && (parsed.scheme() == "http" || parsed.scheme() == "https"),
            Reason::InvalidRequest, "An avatar's address must be an http or https URL");
    // The port changes from run to run, so the backend's own avatars are kept as paths.
    const bool isOwn = url.starts_with(_baseUrl + '/');
    _database.Execute("UPDATE players SET avatar = ? WHERE id = ?", isOwn ? url.substr(_baseUrl.size()) : url, player);
}

std::string Profiles::AvatarUrlFor(const std::string& name) const {
    // The checksum depends only on the name's bytes: 50 % 24 is 2, which gives avatar_02.png.
    return fmt::format("{}/avatars/avatar_{:02}.png", _baseUrl, qChecksum(name) % AvatarCount);
}

std::string Profiles::RivalAvatarUrl(int rival) const {
    // Pads to three digits, so 7 gives rival_007.png. The number's range is left to the caller.
    return fmt::format("{}/avatars/rival_{:03}.png", _baseUrl, rival);
}

void Profiles::RequireValidName(const std::string& name) {
    // The lookahead wants one character that is not a space. The limit counts code points, not
    // bytes, so 40 two-byte letters pass. `\z` rather than `$` keeps out a line break at the end.
    static const QRegularExpression valid(R"(\A(?=.*\S)\P{Cc}{1,40}\z)");
    Require(valid.match(QString::fromStdString(name)).hasMatch(), Reason::InvalidRequest,
            "A name must have 1 to 40 printable characters");
}

} // namespace qd::server
