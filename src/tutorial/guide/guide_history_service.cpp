/*
 * Keeps the record of finished first-time guides, in memory and on the backend. Each RecordDid
 * method names one flag, which Record sets in the player model before UploadGuideHistory sends the
 * whole record under one key. History reads the same model, so a guide's due check sees the flag
 * without waiting for the upload.
 */
#include "tutorial/guide/guide_history_service.h"

#include "domain/player/player_model.h"
#include "platform/services/hosted/hosted_backend.h"
#include "services/player/player_data_creator.h"
#include "services/player/player_records.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("Guide");

} // namespace

GuideHistory GuideHistoryService::History() const {
    return _player.GuideHistory.Value().value_or(GuideHistory{});
}

ServiceTask<> GuideHistoryService::RecordDidStartUnlockingFirstPackEver() {
    return Record(&GuideHistory::PlayerDidStartUnlockingPack, "PlayerDidStartUnlockingPack");
}

ServiceTask<> GuideHistoryService::RecordDidOpenFirstPackEver() {
    return Record(&GuideHistory::PlayerDidOpenUnlockedPack, "PlayerDidOpenUnlockedPack");
}

ServiceTask<> GuideHistoryService::RecordDidUpgradeFirstCardEver() {
    return Record(&GuideHistory::PlayerDidUpgradeCard, "PlayerDidUpgradeCard");
}

ServiceTask<> GuideHistoryService::RecordDidAssignFirstCardEver() {
    return Record(&GuideHistory::PlayerDidAssignCard, "PlayerDidAssignCard");
}

// The pointer to member lets the four records share this path; a failed upload leaves the flag set
// in memory.
ServiceTask<> GuideHistoryService::Record(bool GuideHistory::* flag, const char* name) {
    Log.Info("GuideHistory: {}", name);
    std::optional<GuideHistory>& current = _player.GuideHistory.EditSilently();
    if (!current) current.emplace();
    (*current).*flag = true;
    // Passed by value, so the upload works on its own copy while it waits, and a later edit of the
    // model can't change it.
    return UploadGuideHistory(*current);
}

ServiceTask<> GuideHistoryService::UploadGuideHistory(GuideHistory history) {
    const auto result =
        co_await UpdatePlayerRecords(_backend, _player, {{PlayerDataCreator::GuideHistoryKey, ToJsonText(history)}});
    // A refresh of the player may have brought the older record back in the meantime.
    if (result) _player.GuideHistory.Set(history);
    co_return LogOutcome(Log, result, "Successfully recorded GuideHistory to PlayFab",
                         "Failed to record GuideHistory to PlayFab. ");
}

} // namespace qd
