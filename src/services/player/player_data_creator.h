#pragma once

#include <set>

#include "domain/player/level_data.h"
#include "domain/player/player_data.h"
#include "domain/teams/team.h"
#include "platform/services/hosted/hosted_records.h"

namespace qd {

/// The player's stored records.
struct PlayerData {
    qd::LevelData LevelData;
    std::vector<PurchaseRecord> PurchaseHistory;
    std::vector<RewardRecord> RewardHistory;
    qd::PrivateOffersHistory PrivateOffersHistory;
    qd::TutorialData TutorialData;
    qd::TeamPreferences TeamPreferences;
    qd::GuideHistory GuideHistory;
    /// The keys of the records that could not be read, and stand here as a new player's.
    std::set<std::string> UnreadableRecords;
};

namespace PlayerDataCreator {

/// Only the backend writes this one.
inline constexpr const char* LevelDataKey = "levelData";
inline constexpr const char* PurchaseHistoryKey = "purchaseHistory";
inline constexpr const char* RewardsHistoryKey = "rewardsHistory";
inline constexpr const char* TutorialDataKey = "tutorialData";
inline constexpr const char* PrivateOfferHistoryKey = "privateOffersHistory";
inline constexpr const char* GuideHistoryKey = "guideHistory";
inline constexpr const char* TeamPreferencesKey = "teamPreferences";

/// An absent record is a new player's, and so is one that cannot be read. Throws when the level cannot be read.
PlayerData CreatePlayerData(const UserData& userData);

} // namespace PlayerDataCreator
} // namespace qd
