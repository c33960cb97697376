/*
 * Issues random tokens that stand for a player until they expire, and resolves them back. The
 * plain text leaves only through the answer to issuing; lookups hash what the caller presents and
 * compare that. Expired rows are refused at lookup and deleted when a next token is issued.
 */
#include "local_backend/accounts/tokens.h"

#include "local_backend/core/database.h"
#include "local_backend/core/refusal.h"
#include "local_backend/core/secrets.h"
#include "local_backend/core/unix_time.h"

namespace qd::server {
namespace {

constexpr int TokenBytes = 32;

/// The client renews only its access token while it runs, so the others must outlast a run.
std::chrono::seconds LifetimeOf(TokenKind kind) {
    // Converted to seconds on return, which the sum in `Issue` counts on: 3600 or 2592000.
    return kind == TokenKind::Access ? std::chrono::hours(1) : std::chrono::days(30);
}

} // namespace

IssuedToken Tokens::Issue(TokenKind kind, const std::string& player) {
    const UnixTime now = UnixNow();
    const UnixTime expiresAt = now + LifetimeOf(kind).count();
    const std::string token = RandomHex(TokenBytes);
    // Covers every player's expired tokens. Unexpired ones stay, so a player can hold several of
    // one kind.
    _database.Execute("DELETE FROM tokens WHERE expires_at <= ?", now);
    _database.Execute("INSERT INTO tokens VALUES (?, ?, ?, ?)", HashOf(token), kind, player, expiresAt);
    return {token, FromUnixTime(expiresAt)};
}

std::string Tokens::PlayerOf(TokenKind kind, const std::string& token) {
    // An access token issued at 1000 expires at 4600: it works at 4599 and not at 4600, the same
    // edge at which `Issue` deletes it. A lookup does not prolong it.
    const auto player = _database.Scalar<std::string>(
        "SELECT player FROM tokens WHERE hash = ? AND kind = ? AND expires_at > ?", HashOf(token), kind, UnixNow());
    Require(player.has_value(), Reason::NotAuthenticated, "The credential is missing, unknown or expired");
    return *player;
}

} // namespace qd::server
