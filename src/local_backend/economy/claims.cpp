/*
 * Keeps one row per player and key in the database, with a running count and the time of the last
 * claim. Record changes a row, and the other methods read what it left.
 */
#include "local_backend/economy/claims.h"

#include "local_backend/core/database.h"

namespace qd::server {

int Claims::Record(const std::string& player, const std::string& key, int count) {
    // One statement inserts or adds, and gives the new total: 1 for a first claim, 2 for the next.
    // Either way a row comes back, so the result can be dereferenced.
    return *_database.Scalar<int>("INSERT INTO claims VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE "
                                  "SET count = count + excluded.count, last_at = excluded.last_at "
                                  "RETURNING count",
                                  player, key, count, UnixNow());
}

int Claims::Count(const std::string& player, const std::string& key) {
    return _database.Scalar<int>("SELECT count FROM claims WHERE player = ? AND key = ?", player, key).value_or(0);
}

std::optional<UnixTime> Claims::LastAt(const std::string& player, const std::string& key) {
    return _database.Scalar<UnixTime>("SELECT last_at FROM claims WHERE player = ? AND key = ?", player, key);
}

// The query sets no order, so callers cannot count on one.
std::vector<std::pair<std::string, int>> Claims::Holders(const std::string& key) {
    std::vector<std::pair<std::string, int>> holders;
    for (const Json& row : _database.Rows("SELECT player, count FROM claims WHERE key = ? AND count > 0", key))
        holders.emplace_back(row["player"].get<std::string>(), row["count"].get<int>());
    return holders;
}

} // namespace qd::server
