#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/runtime/json.h"

namespace qd::server {

class Database;

enum class Visibility { Private, Public };

/// Named texts for each player. The client writes most of them; the backend writes the level.
class UserData {
public:
    static constexpr auto LevelKey = "levelData";

    explicit UserData(Database& database) : _database(database) {}

    /// An object from key to text. Another player sees only the public keys.
    Json VisibleTo(const std::string& reader, const std::string& owner);
    std::optional<std::string> Get(const std::string& player, const std::string& key);
    void Set(const std::string& player, const std::string& key, const std::string& value,
             Visibility visibility = Visibility::Private);

    /// Adds a reward to "rewardsHistory", as the client will once it has the answer. A client whose
    /// answer got lost then still learns that the reward is claimed.
    void RecordRewardClaim(const std::string& player, const std::string& rewardId);

private:
    Database& _database;
};

} // namespace qd::server
