/*
 * Redeems a ticket at the backend and brings its prize into the local state. RedeemReward lets one
 * claim through at a time and waits for the answer; Apply then raises balances, adds packs and
 * publishes everything as one PurchaseContent. Once the backend has answered, the ticket leaves
 * the inventory, whether or not the claim succeeded.
 */
#include "dashboard_pages/reward_tickets/reward_ticket_service.h"

#include "dashboard/purchases/purchase_models.h"
#include "domain/backend/backend_clients.h"
#include "domain/cards/inventory_model.h"
#include "domain/player/currency_codes.h"
#include "domain/player/player_model.h"
#include "foundation/logging/logger.h"
#include "services/inventory/local_resources_resolver_service.h"
#include "services/packs/drop_container_creator_service.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("RewardTicketService");

// Edits silently and announces once, so subscribers meet the finished list. The notification goes
// out even when no ticket matched.
template <class Ticket>
void Remove(Property<std::vector<Ticket>>& tickets, const std::string& instanceId) {
    std::erase_if(tickets.EditSilently(), [&](const Ticket& ticket) { return ticket.ItemInstanceId == instanceId; });
    tickets.Notify();
}

} // namespace

Task<bool> RewardTicketService::RedeemReward(std::string ticketInstanceId) {
    // Sets the flag and reads its old value in one step. A second call during the wait returns
    // false without asking the backend or removing its ticket.
    if (std::exchange(_claimInProgress, true)) co_return false;
    const auto prize = co_await _client.RedeemReward(ticketInstanceId);
    if (prize) {
        Apply(*prize);
    } else {
        Log.Error("RedeemReward error: {}", prize.error());
        // On success Apply has already cleared the flag, so this branch covers the failure.
        _claimInProgress = false;
    }
    // The instance id does not tell which kind of ticket it belongs to, so both lists are
    // searched.
    Remove(_inventory.EventRewardTickets, ticketInstanceId);
    Remove(_inventory.WeeklyGroupRewardTickets, ticketInstanceId);
    co_return prize.has_value();
}

void RewardTicketService::Apply(const RedeemedRewardResult& prize) {
    Log.Debug("RedeemReward success");
    // Runs before the first balance changes, so its listeners can still read the old amounts.
    _trigger.NotifyPrePurchase.Execute();
    std::vector<PurchasedItem> items;
    for (const RedeemedRewardCurrency& reward : prize.Currencies)
        if (const auto item = Add(reward)) items.push_back(*item);
    for (const RedeemedRewardItem& reward : prize.Items)
        if (const auto item = Add(reward)) items.push_back(*item);
    // Cleared before the prize is published, so a subscriber that redeems the next ticket in
    // response is not turned away.
    _claimInProgress = false;
    _trigger.PurchaseCompleted.Set(std::make_shared<PurchaseContent>(items));
}

// Raises the matching balance by the amount: 200 coins and a reward of 50 give 250. A currency
// without a branch here is logged and changes no balance, yet still goes to OfCurrency, whose
// result decides whether it is listed.
std::optional<PurchasedItem> RewardTicketService::Add(const RedeemedRewardCurrency& reward) {
    const auto add = [&](Property<int>& balance) { balance.Set(balance.Value() + reward.Amount); };
    const auto currency = ParseCurrencyCode(reward.CurrencyCode);
    if (currency == Currency::GlintCoins) add(_player.GlintCoins);
    else if (currency == Currency::GlintGems) add(_player.Gems);
    else if (currency == Currency::Energy) add(_player.Energy);
    else if (currency == Currency::Fans) add(_player.Fans);
    else Log.Error("Unknown currency: {}", currency ? ToString(*currency) : reward.CurrencyCode);
    return PurchasedItem::OfCurrency(currency, reward.Amount);
}

std::optional<PurchasedItem> RewardTicketService::Add(const RedeemedRewardItem& reward) {
    const auto packs = _containers.CreateOpenReadyContainerLocally(reward.ItemId, reward.Count);
    // The reveal type comes from the first pack and the number from the packs actually created,
    // not from reward.Count. No packs means no item, and then nothing is added to the resources.
    const auto item = packs.empty()
                          ? std::nullopt
                          : PurchasedItem::OfPacks(packs.front()->DropRevealType, static_cast<int>(packs.size()));
    if (item) _resources.AddOpenReadyContainers(packs);
    else Log.Error("Unable to transfer reward item {} into PurchasedItem.", reward.ItemId);
    return item;
}

} // namespace qd
