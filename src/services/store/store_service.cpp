/*
 * Runs the store units and carries a purchase from request to updated game. Purchase hands the
 * request to the checkout and publishes the outcome on the model, where OnPurchaseCompleted shows
 * a toast for an error and queues a result that has a completion screen. When the model later asks
 * for the update, UpdateAppAfterPurchase takes the queued result, refreshes the player and the
 * cards, and lets the units filter their lists again. Initialize has to come before the first
 * purchase, or the outcome is not handled here.
 */
#include "services/store/store_service.h"

#include "foundation/text/localization.h"
#include "foundation/toasts/toast_message_service.h"
#include "services/inventory/inventory_service.h"
#include "services/inventory/local_resources_resolver_service.h"
#include "services/player/player_service.h"
#include "services/store/cards_store_unit.h"
#include "services/store/store_checkout.h"
#include "services/store/store_service_preconditions.h"

namespace qd {
namespace {
const Logger Log = Logging::GetLog("Store");
}

StoreService::StoreService(StoreModel& store, const PlayerModel& player, const StoreServicePreconditions& preconditions,
                           StoreCheckout& checkout, PlayerService& players, InventoryService& inventory,
                           LocalResourcesResolverService& resources, ToastMessageService& toasts,
                           RealMoneyStore& realMoneyStore, MainStore& mainStore, TierStore& tierStore,
                           CardsStoreUnit& cardsStore)
    : _store(store), _player(player), _preconditions(preconditions), _checkout(checkout), _players(players),
      _inventory(inventory), _resources(resources), _toasts(toasts),
      _storeUnits{&realMoneyStore, &mainStore, &tierStore, &cardsStore} {}

void StoreService::Initialize() {
    Log.Info("Store Service initialised.");
    // First ends this subscription after one signal, so a later change of a precondition does not
    // set up the units again.
    _preconditions.AllSatisfy().First().Subscribe(*this, &StoreService::InitializeStoreUnits);
    // The one-time offers that the last player bought are on sale to this one.
    _inventory.PlayerChanged().Subscribe(*this, &StoreService::InitializeStoreUnits);
    _store.PurchaseCompleted.Subscribe(*this, &StoreService::OnPurchaseCompleted);
    _player.FacebookLoggedIn.Merge(_player.AppleLoggedIn)
        .WhereTrue()
        .Subscribe(*this, &StoreService::RefreshLocalStoreOffer);
    _store.RequestStoreOfferUpdate.Subscribe(*this, &StoreService::RefreshLocalStoreOffer);
    _store.RequestUpdateAfterSuccessfulPurchase.Subscribe(*this, &StoreService::UpdateAppAfterPurchase);
}

Task<> StoreService::Purchase(PurchaseRequest request) {
    Log.Info("Purchasing {} ...", LogInfo(request));
    // The visit picks the Buy overload for the kind of request. `kind` refers into `request`,
    // which is taken by value so that it lives in the coroutine's frame during the wait.
    _store.PurchaseCompleted.Execute(
        co_await std::visit([this](const auto& kind) { return _checkout.Buy(kind); }, request));
}

Task<> StoreService::FinishUnfinishedPurchases() {
    // An empty list does not end the wait, because the checkout is handed these products to finish
    // the purchases with.
    const StoreProducts products =
        co_await _store.RealMoneyStoreProducts.Where([](const StoreProducts& each) { return !each.empty(); })
            .Wait(*this);
    for (const PurchaseResult& result : co_await _checkout.FinishUnfinishedPurchases(products))
        _store.PurchaseCompleted.Execute(result);
}

void StoreService::RefreshLocalStoreOffer() {
    for (StoreUnit* unit : _storeUnits) unit->RefreshStoreOffer();
}

void StoreService::ReloadFailedStores() {
    for (StoreUnit* unit : _storeUnits) unit->ReloadIfFailed();
}

// Runs again when the player changes, so a unit must bear repeated initialisation.
void StoreService::InitializeStoreUnits() {
    Log.Info("Initialising individual StoreUnits ...");
    for (StoreUnit* unit : _storeUnits) unit->InitializeStoreUnit();
}

void StoreService::OnPurchaseCompleted(const PurchaseResult& result) {
    if (const auto* const error = std::get_if<PurchaseError>(&result)) {
        _toasts.ShowNew(LocalizedTerms::Something_went_wrong() + ". " + error->QdError.Description);
    }
    if (!DisplaysPurchaseCompleteScreen(result)) return;
    // A newer result replaces one that is still queued.
    _queuedPurchaseResult = result;
    // Lets the update tell whether the inventory was loaded in between. With 3 loads now and 3
    // then, the card is added locally; with 4 the inventory is fetched again, so the copies are
    // not counted twice.
    _inventoryLoadsAtPurchase = _inventory.LoadCount();
}

Task<> StoreService::UpdateAppAfterPurchase() {
    // Taken before the first wait, so that a second request cannot apply it again.
    const auto result = std::exchange(_queuedPurchaseResult, std::nullopt);
    if (!result) co_return;
    // Copied before the wait, since another purchase may overwrite the field meanwhile.
    const int loadsAtPurchase = _inventoryLoadsAtPurchase;

    co_await _players.RefreshPlayer();
    const auto* const cards = std::get_if<SuccessfulStoreCardPurchase>(&*result);
    // An inventory that was loaded since the purchase may hold the copies already.
    if (cards && loadsAtPurchase == _inventory.LoadCount())
        _resources.UpdateGameCardLocally(cards->GameCardId, cards->Quantity, true);
    else if (cards || std::holds_alternative<SuccessfulGenericStoreProductPurchase>(*result))
        co_await _inventory.RefreshPlayerInventory();
    // Comes after the waits, so that the units filter with the refreshed player.
    RefreshLocalStoreOffer();
}

} // namespace qd
