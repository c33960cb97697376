/*
 * Keeps players and the hashed credentials that lead to them in the database. A credential is
 * hashed the same way when it is stored and when it is looked up, so the plain text is not needed
 * again. Linking looks up the current holder first, and the outcome of that decides whether the
 * row may be written.
 */
#include "local_backend/accounts/accounts.h"

#include "local_backend/core/database.h"
#include "local_backend/core/refusal.h"
#include "local_backend/core/secrets.h"
#include "local_backend/core/unix_time.h"

namespace qd::server {
namespace {

// Short enough to be shown as a guest's name.
constexpr int PlayerIdBytes = 4;

} // namespace

std::string Accounts::Create() {
    // A taken id makes the insert do nothing and return no row, so the loop draws another.
    for (;;) {
        const auto player =
            _database.Scalar<std::string>("INSERT OR IGNORE INTO players (id, created_at) VALUES (?, ?) RETURNING id",
                                          RandomHex(PlayerIdBytes), UnixNow());
        if (player) return *player;
    }
}

void Accounts::Delete(const std::string& player) {
    // Names only the player's row. Rows elsewhere can go with it only through foreign keys, which
    // SQLite enforces because `Database` switches them on.
    _database.Execute("DELETE FROM players WHERE id = ?", player);
}

std::optional<std::string> Accounts::Find(const Identity& identity) {
    return _database.Scalar<std::string>("SELECT player FROM identities WHERE provider = ? AND credential_hash = ?",
                                         identity.Issuer, HashOf(identity.Credential));
}

void Accounts::Link(const std::string& player, const Identity& identity, bool force) {
    const auto holder = Find(identity);
    // An empty holder equals no player, so this ends only a repeated link.
    if (holder == player) return;
    const bool isDevice = IsDevice(identity.Issuer);
    // With `force`, a device held by A passes and its row is replaced by B's; a Facebook identity
    // held by A is refused even then.
    Require(!holder || (force && isDevice), Reason::AlreadyLinked, "The account is already linked to another player");
    // The same identity has returned above, so a link found here is to a different credential.
    Require(isDevice || !IsLinked(player, identity.Issuer), Reason::Conflict,
            "The player is already linked to another account of this provider");
    _database.Execute("INSERT OR REPLACE INTO identities VALUES (?, ?, ?)", identity.Issuer,
                      HashOf(identity.Credential), player);
}

bool Accounts::IsLinked(const std::string& player, Provider provider) {
    return _database.Row("SELECT 1 FROM identities WHERE provider = ? AND player = ?", provider, player).has_value();
}

std::vector<std::string> Accounts::FriendsOf(const std::string& player) {
    // Not being linked gives an empty list, the same as being the only one linked.
    if (!IsLinked(player, Provider::Facebook)) return {};
    std::vector<std::string> friends;
    for (const Json& row :
         _database.Rows("SELECT player FROM identities WHERE provider = ? AND player <> ? ORDER BY rowid",
                        Provider::Facebook, player)) {
        friends.push_back(row["player"]);
    }
    return friends;
}

} // namespace qd::server
