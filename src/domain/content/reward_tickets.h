#pragma once

#include "domain/containers/drop.h"

/// Inventory items that stand for a prize until the player redeems them.
namespace qd {

struct ItemInstance;

using CurrencyReward = DropCurrency;
using ItemReward = DropItem;

/// For a place in a live event.
struct EventRewardTicket {
    std::string ItemInstanceId;
    int Position = 0;
    int Points = 0;
    std::string EventType;
    std::vector<CurrencyReward> CurrencyRewards;

    void MapJson(JsonMap& map);
};

/// For a place in a weekly group.
struct WeeklyGroupRewardTicket {
    std::string ItemInstanceId;
    int Position = 0;
    int Fans = 0;
    std::string EventType;
    std::vector<CurrencyReward> CurrencyRewards;
    std::vector<ItemReward> ItemRewards;

    void MapJson(JsonMap& map);
};

/// These two report the error and give nothing when the item's custom data cannot be read.
std::optional<EventRewardTicket> CreateEventRewardTicket(const ItemInstance& item);
std::optional<WeeklyGroupRewardTicket> CreateWeeklyGroupRewardTicket(const ItemInstance& item);

} // namespace qd
