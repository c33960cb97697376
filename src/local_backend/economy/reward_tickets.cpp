/*
 * Turns a prize for a placing into an inventory item and later pays that item out. Both public
 * grants pass through Grant, which writes the prize as two JSON texts into the item's custom data.
 * Redeem reads the same two keys back, so the names written there and read here must stay equal.
 */
#include "local_backend/economy/reward_tickets.h"

#include "local_backend/economy/catalog.h"
#include "local_backend/economy/inventory.h"
#include "local_backend/economy/wallet.h"

namespace qd::server {
namespace {

/// An item's custom data holds only texts, so a list is stored as its JSON text.
std::string ListText(const Amounts& amounts, const char* idName, const char* amountName) {
    Json list = Json::array();
    // One entry of GC with 50 becomes [{"currencyId":"GC","amount":50}]; no entries give "[]",
    // which Redeem reads as nothing to pay.
    for (const auto& [id, amount] : amounts) list.push_back({{idName, id}, {amountName, amount}});
    return list.dump();
}

} // namespace

void RewardTickets::GrantEventTicket(const std::string& player, const std::string& eventType, int position, int points,
                                     const Amounts& currencies) {
    Grant(player, ItemId::EventReward,
          {{"position", std::to_string(position)}, {"points", std::to_string(points)}, {"eventType", eventType}},
          {.Currencies = currencies});
}

void RewardTickets::GrantWeeklyTicket(const std::string& player, int position, int fans, const Goods& prize) {
    Grant(player, ItemId::WeeklyGroupReward,
          {{"position", std::to_string(position)}, {"fans", std::to_string(fans)}, {"eventType", "WeeklyGroup"}},
          prize);
}

void RewardTickets::Grant(const std::string& player, const std::string& itemId, Json placing, const Goods& prize) {
    placing["currency"] = ListText(prize.Currencies, "currencyId", "amount");
    placing["items"] = ListText(prize.Items, "itemId", "count");
    _inventory.Add(player, {.Item = &_catalog.Get(itemId), .CustomData = std::move(placing)});
}

Json RewardTickets::Redeem(const std::string& player, const std::string& instanceId) {
    ItemInstance ticket = _inventory.Owned(player, instanceId, {ItemClass::CustomReward});
    // The ticket is spent and saved before anything is paid, so the payout below works from the
    // copy already read.
    ticket.Uses = 0;
    _inventory.Save(ticket);

    const Json currencies = Json::parse(ticket.CustomData.value("currency", "[]"));
    for (const Json& currency : currencies) {
        // A code that does not parse throws here instead of being skipped.
        _wallet.Add(player, ParseCurrencyCode(currency.at("currencyId").get<std::string>()).value(),
                    currency.at("amount"));
    }
    Json items = Json::array();
    for (const Json& item : Json::parse(ticket.CustomData.value("items", "[]"))) {
        _inventory.Grant(player, item.at("itemId"), item.at("count"));
        // The answer uses the short keys for items, while currencies go back in the form in which
        // they were stored.
        items.push_back({{"i", item.at("itemId")}, {"c", item.at("count")}});
    }
    return {{"items", items}, {"currency", currencies}};
}

} // namespace qd::server
