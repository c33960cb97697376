/*
 * Turns the backend's flat list of inventory items into the typed lists of the inventory model.
 * Sign-in takes the items from the login answer and a refresh requests them, but both end in the
 * same processing step, which replaces the lists one after another and raises the loaded flag
 * last. An upgrade only sends its request and leaves the model alone. Sign-ins and refresh
 * requests are served once `Initialize` has subscribed to them.
 */
#include "services/inventory/inventory_service.h"

#include "domain/backend/backend_clients.h"
#include "domain/backend/connections.h"
#include "domain/cards/game_card_creator_service.h"
#include "domain/containers/drop_container.h"
#include "domain/preconditions/preconditions.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("Inventory");

// Takes the list by value and filters that copy, so a caller can sort the same items into several
// classes. The order of the remaining items is kept.
std::vector<ItemInstance> OfClass(std::vector<ItemInstance> items, std::string_view itemClass) {
    std::erase_if(items, [&](const ItemInstance& item) { return item.ItemClass != itemClass; });
    return items;
}

// Keeps the `CustomReward` items with the given id and lets `create` turn each into a ticket. An
// item for which it gives nothing is skipped, so three matching items of which one is unreadable
// give two tickets.
template <class Ticket>
std::vector<Ticket> ReadTickets(const std::vector<ItemInstance>& items, std::string_view itemId,
                                std::optional<Ticket> (*create)(const ItemInstance&)) {
    std::vector<Ticket> tickets;
    for (const ItemInstance& item : OfClass(items, "CustomReward")) {
        if (item.ItemId != itemId) continue;
        if (auto ticket = create(item)) tickets.push_back(std::move(*ticket));
    }
    return tickets;
}

} // namespace

void InventoryService::Initialize() {
    Log.Info("Inventory Service initialised.");
    // At every sign-in, not the first alone: after a switch of accounts the last player's cards and packs stayed.
    _preconditions.AllSatisfy().Subscribe(*this, &InventoryService::ProcessLogin);
    _inventory.RequestInventoryRefresh.Subscribe(*this, &InventoryService::RefreshPlayerInventory);
}

ServiceTask<> InventoryService::RefreshPlayerInventory() {
    auto refreshed = ApplyAnswer(
        Log, co_await _hosted.GetUserInventory(), "Requesting player inventory items from PlayFab failed. Reason ",
        [this](const UserInventory& answer) { ProcessPlayerInventoryItems(answer.Inventory); }, " ");
    // The caller gets the failure at once and does not wait for the repeat. A repeat that fails
    // comes through here again and so registers the next one.
    if (!refreshed) _connection.WhenRestored(_refreshAgain, [this] { RefreshPlayerInventory(); });
    co_return refreshed;
}

ServiceTask<> InventoryService::UpgradeCard(GameCardPtr card) {
    Log.Info("Upgrading game card {} from level {} to level {}...", card->PlayFabId(), card->Level(),
             card->NextLevel());
    // The first upgrade turns one of the required copies into the card itself.
    const int consumeCards = card->RequiredCardsForUpgrade() - (card->Level() == 0 ? 1 : 0);
    // With 10 required copies, a card at level 0 consumes 9 and a card at any higher level
    // consumes all 10.
    const auto result = co_await _backend.UpgradeCard(
        card->NextLevel(), card->InstanceId(), card->RequiredCoinsForUpgrade(), consumeCards, card->XpForUpgrade());
    if (!result)
        co_return LogFailure(
            Log, "Upgrade of game card " + card->PlayFabId() + " failed. Reason: ", QDError(result.error()));
    Log.Info("Game card {} successfully upgraded to level {}", card->PlayFabId(), card->NextLevel());
    co_return {};
}

void InventoryService::ProcessLogin() {
    Log.Info("Processing InventoryData after successful login... ");
    const LoginResultPtr login = _preconditions.PlayFabLoginResult.Value();
    // Stores the new id and keeps the old one for the comparison below. It is empty at the first
    // sign-in, which therefore does not count as a change of player.
    const std::string previousPlayerId = std::exchange(_playerId, login->PlayFabId);
    // Must come before `_playerChanged`, whose subscribers expect to find the new player's
    // inventory in the models.
    ProcessPlayerInventoryItems(login->InfoResultPayload.UserInventory);
    if (!previousPlayerId.empty() && previousPlayerId != _playerId) _playerChanged.Execute();
}

ServiceResult<> InventoryService::ProcessPlayerInventoryItems(const std::vector<ItemInstance>& items) {
    // Counted before the first list is set, so a load that throws halfway is counted too.
    ++_loadCount;
    _inventory.DropContainers.Set(OfClass(items, DropContainer::ItemClass));
    _inventory.GameCards.Set(CreateCards(items));
    // Raised only after the cards are set, so that whoever waits for this flag finds them in the
    // model.
    _teamPreconditions.GameCardsCreated.Set(true);
    _inventory.EventRewardTickets.Set(ReadTickets(items, "EventReward", &CreateEventRewardTicket));
    _inventory.WeeklyGroupRewardTickets.Set(ReadTickets(items, "WeeklyGroupReward", &CreateWeeklyGroupRewardTicket));
    Log.Info("Player Inventory successfully refreshed.");
    // Stays last: by then every list above has been replaced.
    _inventory.InventoryLoadedAfterAppStart.Set(true);
    return {};
}

// Keepers come first and strikers after them, whatever order the backend sent: striker A, keeper
// B, striker C become B, A, C. Cards that the creator returns as null are dropped, so the model
// never holds a null card.
std::vector<GameCardPtr> InventoryService::CreateCards(const std::vector<ItemInstance>& items) const {
    std::vector<GameCardPtr> cards;
    for (const ItemInstance& item : OfClass(items, KeeperCard::ItemClass))
        cards.push_back(_cards.CreateOwnedCard(item, CardType::Keeper));
    for (const ItemInstance& item : OfClass(items, StrikerCard::ItemClass))
        cards.push_back(_cards.CreateOwnedCard(item, CardType::Striker));
    std::erase(cards, nullptr);
    return cards;
}

} // namespace qd
