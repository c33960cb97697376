#pragma once

#include <optional>
#include <string>

#include "platform/runtime/clock.h"

namespace qd::server {

class Database;

struct Profile {
    std::string Id;
    std::optional<std::string> DisplayName;
    std::optional<std::string> AvatarUrl;
    DateTime CreatedAt;

    /// The name that a match gives others of the player, who may have chosen none. It knows no player's language.
    std::string ShownName() const { return DisplayName && !DisplayName->empty() ? *DisplayName : "Guest " + Id; }
};

/// What players show of themselves to others.
class Profiles {
public:
    /// `baseUrl` is where the backend's own avatars are served.
    Profiles(Database& database, std::string baseUrl) : _database(database), _baseUrl(std::move(baseUrl)) {}

    /// Refuses an unknown player.
    Profile Of(const std::string& player);
    void SetDisplayName(const std::string& player, const std::string& name);
    void SetAvatarUrl(const std::string& player, const std::string& url);

    /// One of the backend's own avatars; always the same for one name.
    std::string AvatarUrlFor(const std::string& name) const;
    /// The portrait drawn for the rival at this place of the rivals' list, to fit its name.
    std::string RivalAvatarUrl(int rival) const;

    /// Refuses a name that is blank, too long or holds control characters.
    static void RequireValidName(const std::string& name);

private:
    Database& _database;
    std::string _baseUrl;
};

} // namespace qd::server
