#pragma once

#include <string>
#include <string_view>

namespace qd::server {

class Database;

/// What the backend grants for a rewarded video: as often as the ads let that placement pay out, no more.
class AdRewards {
public:
    explicit AdRewards(Database& database) : _database(database) {}

    /// Counts a reward of the placement for the player, or refuses it as a `Conflict` once the placement has paid
    /// out as often as it may for now.
    void Take(const std::string& player, std::string_view placement);

private:
    Database& _database;
};

} // namespace qd::server
