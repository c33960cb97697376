#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "local_backend/core/unix_time.h"

namespace qd::server {

class Database;

/// Remembers what each player has taken, for everything that may be had only once or only so often.
class Claims {
public:
    explicit Claims(Database& database) : _database(database) {}

    /// Gives how many the player has taken under this key, these included.
    int Record(const std::string& player, const std::string& key, int count = 1);
    /// How many the player has taken under this key.
    int Count(const std::string& player, const std::string& key);
    std::optional<UnixTime> LastAt(const std::string& player, const std::string& key);
    /// Each player whose count under this key is above zero, with that count.
    std::vector<std::pair<std::string, int>> Holders(const std::string& key);

private:
    Database& _database;
};

} // namespace qd::server
