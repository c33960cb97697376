#pragma once

#include <string>

#include "platform/runtime/clock.h"

namespace qd::server {

class Database;

/// The values are stored.
enum class TokenKind { Session = 0, Access = 1, Realtime = 2, Chat = 3 };

struct IssuedToken {
    std::string Text;
    DateTime ExpiresAt;
};

/// Random, expiring proofs of who a caller is. Only their hashes are kept.
class Tokens {
public:
    explicit Tokens(Database& database) : _database(database) {}

    IssuedToken Issue(TokenKind kind, const std::string& player);
    /// Refuses a token that is unknown, expired or of another kind.
    std::string PlayerOf(TokenKind kind, const std::string& token);

private:
    Database& _database;
};

} // namespace qd::server
