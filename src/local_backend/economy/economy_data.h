#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/json.h"

/// The records of the files in assets/data/backend/.
/// An id with "{tier}" (and perhaps "{league}") in it stands for one item in each tier.
namespace qd::server {

/// By currency code, item id or rarity.
using Amounts = std::map<std::string, int>;

struct Goods {
    Amounts Currencies;
    Amounts Items;

    void MapJson(JsonMap& map) {
        map("currencies", Currencies);
        map("items", Items);
    }
};

/// Copies of one card: a named one, or one of a rarity drawn by weight.
struct CardSlot {
    std::optional<std::string> Card;
    Amounts Rarities;
    /// The least and the most.
    std::vector<int> Copies;

    void MapJson(JsonMap& map) {
        map("card", Card);
        map("rarities", Rarities);
        map.Required("copies", Copies);
    }
};

struct DropTable {
    /// The least and the most.
    std::vector<int> Coins;
    int GrowthPercentPerTier = 0;
    std::vector<CardSlot> Cards;

    /// An amount of the first tier, as it is in a higher one.
    int Grown(int amount, int tier) const { return amount * (100 + GrowthPercentPerTier * (tier - 1)) / 100; }

    void MapJson(JsonMap& map) {
        map.Required("coins", Coins);
        map("growthPercentPerTier", GrowthPercentPerTier);
        map.Required("cards", Cards);
    }
};

struct DuelReward {
    int Xp = 0;
    int Coins = 0;
    int CoinsPerTier = 0;
    int CoinsPerGoal = 0;
    std::string DropTable;
    int PremiumContainerPercent = 0;

    void MapJson(JsonMap& map) {
        map("xp", Xp);
        map("coins", Coins);
        map("coinsPerTier", CoinsPerTier);
        map("coinsPerGoal", CoinsPerGoal);
        map.Required("dropTable", DropTable);
        map("premiumContainerPercent", PremiumContainerPercent);
    }
};

struct DuelRewards {
    DuelReward Win;
    DuelReward Loss;
    std::string FirstContainer;
    std::string StandardContainer;
    std::string PremiumContainer;

    void MapJson(JsonMap& map) {
        map.Required("win", Win);
        map.Required("loss", Loss);
        map.Required("firstContainer", FirstContainer);
        map.Required("standardContainer", StandardContainer);
        map.Required("premiumContainer", PremiumContainer);
    }
};

struct LevelUpReward {
    int CoinsPerLevel = 0;
    int Energy = 0;
    std::string DropTable;

    void MapJson(JsonMap& map) {
        map("coinsPerLevel", CoinsPerLevel);
        map("energy", Energy);
        map.Required("dropTable", DropTable);
    }
};

struct PlacingReward {
    int UpToPosition = 0;
    Goods Prize;

    void MapJson(JsonMap& map) {
        map.Required("upToPosition", UpToPosition);
        Prize.MapJson(map);
    }
};

struct RewardTables {
    Amounts NewPlayer;
    DuelRewards Duel;
    LevelUpReward LevelUp;
    /// Best placing first.
    std::vector<PlacingReward> WeeklyGroup;

    void MapJson(JsonMap& map) {
        map.Required("newPlayer", NewPlayer);
        map.Required("duel", Duel);
        map.Required("levelUp", LevelUp);
        map.Required("weeklyGroup", WeeklyGroup);
    }
};

} // namespace qd::server
