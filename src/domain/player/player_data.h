/*
 * Plain records that each describe their JSON form once, in a `MapJson` that binds keys to fields
 * through the map passed in. The history of private offers nests two of the other records, whose
 * own `MapJson` names their keys. The key strings are the stored format, and their capitalisation
 * differs between records, so changing one cuts off the values already saved under it.
 */
#pragma once

#include "platform/runtime/json.h"

/// The records that are stored for each player, most of them in the hosted backend's user data.
namespace qd {

// The group is optional, so a purchase can stand without one, and a record built without a
// quantity counts as one.
struct PurchaseRecord {
    std::optional<std::string> PurchaseGroupId;
    DateTime PurchaseDateTime;
    std::string PurchaseRecordId;
    int Quantity = 1;

    void MapJson(JsonMap& map) {
        map("purchaseGroupId", PurchaseGroupId);
        // Dates go through `StoredDate` rather than the plain call, here and in the records below,
        // so a new date field should do the same.
        map.StoredDate("purchaseDateTime", PurchaseDateTime);
        map("purchaseRecordId", PurchaseRecordId);
        map("quantity", Quantity);
    }
};

struct RewardRecord {
    std::string RewardId;
    /// The player's wall time, not UTC.
    DateTime ClaimDate;

    void MapJson(JsonMap& map) {
        map.Required("rewardId", RewardId);
        map.StoredDate("claimDate", ClaimDate);
    }
};

struct TutorialData {
    std::vector<std::string> MatchesCompleted;

    void MapJson(JsonMap& map) { map("MatchesCompleted", MatchesCompleted); }
};

/// Which first-time actions the player has done.
struct GuideHistory {
    // All four flags start as false, so a fresh record means that no action has been done yet.
    bool PlayerDidStartUnlockingPack = false;
    bool PlayerDidOpenUnlockedPack = false;
    bool PlayerDidUpgradeCard = false;
    bool PlayerDidAssignCard = false;

    void MapJson(JsonMap& map) {
        map("PlayerDidStartUnlockingPack", PlayerDidStartUnlockingPack);
        map("PlayerDidOpenUnlockedPack", PlayerDidOpenUnlockedPack);
        map("PlayerDidUpgradeCard", PlayerDidUpgradeCard);
        map("PlayerDidAssignCard", PlayerDidAssignCard);
    }
};

struct InProgressPrivateOfferRecord {
    std::string PrivateOfferId;
    DateTime ActivationDateTime;

    void MapJson(JsonMap& map) {
        map.Required("privateOfferId", PrivateOfferId);
        map.StoredDate("activationDateTime", ActivationDateTime);
    }
};

struct PassedPrivateOfferRecord {
    std::string PrivateOfferId;
    DateTime PassDateTime;

    void MapJson(JsonMap& map) {
        map.Required("privateOfferId", PrivateOfferId);
        map.StoredDate("passDateTime", PassDateTime);
    }
};

// The three lists are independent: moving an offer from one stage to another takes a change to
// both lists. Purchased offers keep only their ids, without a time.
struct PrivateOffersHistory {
    std::vector<InProgressPrivateOfferRecord> InProgressPrivateOffers;
    std::vector<PassedPrivateOfferRecord> PassedPrivateOffers;
    std::vector<std::string> PurchasedPrivateOffers;

    void MapJson(JsonMap& map) {
        map("InProgressPrivateOffers", InProgressPrivateOffers);
        map("PassedPrivateOffers", PassedPrivateOffers);
        map("PurchasedPrivateOffers", PurchasedPrivateOffers);
    }
};

/// Kept on the device: its presence means that somebody has signed in here before.
struct CachedPlayerData {
    std::string PlayerId;

    void MapJson(JsonMap& map) { map("PlayerId", PlayerId); }
};

} // namespace qd
