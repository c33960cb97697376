#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qd::server {

class Database;

/// The values are stored.
enum class Provider { AndroidDevice = 0, IosDevice = 1, Facebook = 2, Google = 3, Apple = 4 };

constexpr bool IsDevice(Provider provider) {
    return provider == Provider::AndroidDevice || provider == Provider::IosDevice;
}

/// One way into an account.
struct Identity {
    Provider Issuer;
    std::string Credential;
};

/// Players and the identities that lead to them.
class Accounts {
public:
    explicit Accounts(Database& database) : _database(database) {}

    /// Gives the new player's id.
    std::string Create();
    /// Removes the player with all that they own.
    void Delete(const std::string& player);

    std::optional<std::string> Find(const Identity& identity);
    /// A player may have many devices, but one identity of each other provider. Only a device can be
    /// taken from another player, with `force`.
    void Link(const std::string& player, const Identity& identity, bool force = false);
    bool IsLinked(const std::string& player, Provider provider);
    /// Everyone else on the social network, if the player is on it.
    std::vector<std::string> FriendsOf(const std::string& player);

private:
    Database& _database;
};

} // namespace qd::server
