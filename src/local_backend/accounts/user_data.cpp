/*
 * Stores texts by player and key, each with a flag that opens it to other players. Values go in
 * and out as plain text; only the reward history is parsed here, extended and written back whole.
 */
#include "local_backend/accounts/user_data.h"

#include "local_backend/core/database.h"
#include "local_backend/core/fields.h"
#include "platform/runtime/clock.h"

namespace qd::server {

Json UserData::VisibleTo(const std::string& reader, const std::string& owner) {
    Json data = Json::object();
    // For the owner the second parameter is true, which lets every row through. No matching rows
    // give an empty object.
    for (const Json& row : _database.Rows("SELECT key, value FROM user_data WHERE player = ? AND (is_public OR ?)",
                                          owner, reader == owner)) {
        data[row["key"].get<std::string>()] = row["value"];
    }
    return data;
}

std::optional<std::string> UserData::Get(const std::string& player, const std::string& key) {
    return _database.Scalar<std::string>("SELECT value FROM user_data WHERE player = ? AND key = ?", player, key);
}

void UserData::Set(const std::string& player, const std::string& key, const std::string& value, Visibility visibility) {
    // Replaces the visibility along with the value, so writing a public key without naming
    // `Public` makes it private.
    _database.Execute("INSERT OR REPLACE INTO user_data VALUES (?, ?, ?, ?)", player, key, value,
                      visibility == Visibility::Public);
}

void UserData::RecordRewardClaim(const std::string& player, const std::string& rewardId) {
    constexpr auto Key = "rewardsHistory";
    Json history = ParseUntrusted(Get(player, Key).value_or("[]"));
    // Malformed text parses to a discarded value, which is no array either. The stored text then
    // stays as it was.
    if (!history.is_array()) return;
    // The two pairs become one object at the end of the list. Earlier claims of the same reward
    // are not looked for.
    history.push_back({{"rewardId", rewardId}, {"claimDate", FormatDateTime(Time::UtcNow())}});
    Set(player, Key, history.dump());
}

} // namespace qd::server
