/*
 * Maps three kinds of reward reply between JSON and plain structs, the redeemed one through nested
 * lists of items and currencies. MapJson in each struct ties the members to their keys, so a
 * member can be renamed freely, while a key has to stay what the backend uses. Numbers start at 0
 * and lists start empty.
 */
#pragma once

#include "platform/runtime/json.h"

/// What the backend grants, each with the JSON of its reply. An item id is empty when no item was granted.
namespace qd {

struct GameFinishedReward {
    int XpGain = 0;
    int SoftCurrencyGain = 0;
    int FansGain = 0;
    std::string CardRewardItemId;
    std::string ContainerRewardItemId;

    void MapJson(JsonMap& map) {
        map("xpGain", XpGain);
        map("fansGain", FansGain);
        // LevelUpRewards uses this same key for its CoinsReward.
        map("softCurrencyReward", SoftCurrencyGain);
        map("cardItem", CardRewardItemId);
        map("containerItem", ContainerRewardItemId);
    }
};

struct LevelUpRewards {
    int CoinsReward = 0;
    int EnergyRefill = 0;
    std::string ItemIdReward;
    std::string ItemInstanceId;

    void MapJson(JsonMap& map) {
        map("energyRefill", EnergyRefill);
        map("softCurrencyReward", CoinsReward);
        map("itemReward", ItemIdReward);
        map("itemRewardInstanceId", ItemInstanceId);
    }
};

struct RedeemedRewardItem {
    std::string ItemId;
    int Count = 0;

    // The keys are single letters here, unlike the full words of the currency entries.
    void MapJson(JsonMap& map) {
        map("i", ItemId);
        map("c", Count);
    }
};

struct RedeemedRewardCurrency {
    std::string CurrencyCode;
    int Amount = 0;

    void MapJson(JsonMap& map) {
        map("currencyId", CurrencyCode);
        map("amount", Amount);
    }
};

struct RedeemedRewardResult {
    std::vector<RedeemedRewardItem> Items;
    std::vector<RedeemedRewardCurrency> Currencies;

    void MapJson(JsonMap& map) {
        map("items", Items);
        // The key is singular although it holds a list.
        map("currency", Currencies);
    }
};

} // namespace qd
