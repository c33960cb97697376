#include "services/player/player_data_creator.h"

#include "foundation/errors/service_exception.h"
#include "foundation/logging/logger.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("Player");

/// Nothing for a stored null.
template <class Record>
std::optional<Record> Read(const UserData& userData, const std::string& key) {
    const auto stored = userData.find(key);
    return stored == userData.end() ? Record{} : FromJsonText<std::optional<Record>>(stored->second);
}

/// Mends a malformed record, which the player's own client may have written, failing every sign-in: it is skipped
/// and logged, and the player starts that record afresh, which is never written over the stored one.
template <class Record>
void ReadInto(Record& record, PlayerData& data, const UserData& userData, const std::string& key) {
    try {
        record = Read<Record>(userData, key).value_or(Record{});
    } catch (const JsonError& error) {
        Log.Warn("Skipped the unreadable player record {}: {}", key, error.what());
        record = {};
        data.UnreadableRecords.insert(key);
    }
}

} // namespace

PlayerData PlayerDataCreator::CreatePlayerData(const UserData& userData) {
    const auto levelData = Read<LevelData>(userData, LevelDataKey);
    if (!levelData) throw CommonServiceException::ParsingError(LevelDataKey, "json string", "LevelData");

    PlayerData data;
    data.LevelData = *levelData;
    ReadInto(data.PurchaseHistory, data, userData, PurchaseHistoryKey);
    ReadInto(data.RewardHistory, data, userData, RewardsHistoryKey);
    ReadInto(data.TutorialData, data, userData, TutorialDataKey);
    ReadInto(data.PrivateOffersHistory, data, userData, PrivateOfferHistoryKey);
    ReadInto(data.GuideHistory, data, userData, GuideHistoryKey);
    ReadInto(data.TeamPreferences, data, userData, TeamPreferencesKey);
    return data;
}

} // namespace qd
