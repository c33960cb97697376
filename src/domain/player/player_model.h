#pragma once

#include <set>

#include "domain/player/player_data.h"
#include "domain/teams/team.h"
#include "foundation/records/enums.h"
#include "platform/runtime/property.h"
#include "platform/services/hosted/hosted_records.h"

namespace qd {

/// The signed-in player, as every screen reads them.
struct PlayerModel {
    Property<std::string> DisplayName;
    Property<std::string> AvatarUrl;
    /// Empty until sign-in.
    Property<std::string> PlayerId;

    Property<std::vector<PurchaseRecord>> PurchaseHistory;
    Property<std::vector<RewardRecord>> RewardHistory;
    Property<qd::TeamPreferences> TeamPreferences;
    Property<qd::TutorialData> TutorialData;
    /// These two are empty until the player's data is loaded.
    Property<std::optional<qd::PrivateOffersHistory>> PrivateOffersHistory;
    Property<std::optional<qd::GuideHistory>> GuideHistory;
    /// The keys of stored records that could not be read; the models hold fresh ones in their place.
    std::set<std::string> UnreadableRecords;

    Property<int> Experience;
    Property<int> Level;
    Property<int> GlintCoins;
    Property<int> Energy;
    Property<int> Gems;
    Property<int> Fans;
    Property<int> NextEnergyRechargeInSeconds;
    Property<int> Tier;
    Property<qd::League> League;
    /// The ids of the player's groups, the weekly one among them.
    Property<std::vector<std::string>> Memberships;

    Property<bool> PlayerDataLoaded;
    Property<bool> RewardsLoaded;
    Property<bool> FacebookLoggedIn;
    Property<bool> AppleLoggedIn;
    Property<bool> GoogleLoggedIn;

    Command<LoginResultPtr> ProcessPlayerDataAfterSuccessfulLogin;
    Command<> RequestPlayerRefresh;

    std::string GetPlayerName() const;
};

} // namespace qd
