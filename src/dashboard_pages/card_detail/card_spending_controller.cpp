/*
 * Carries out the two ways to spend from the card detail page. An upgrade is checked against the
 * coins, sent to the inventory service under a loading overlay, and followed by a refresh of what
 * depends on the card. A purchase is checked against the gems and handed to the store. When the
 * balance falls short, either one closes the page and asks for a popup instead.
 */
#include "dashboard_pages/card_detail/card_spending_controller.h"

#include "dashboard_pages/card_detail/card_detail_controller.h"
#include "dashboard_pages/card_upgrade/card_upgrade_controller.h"
#include "domain/player/player_model.h"
#include "foundation/analytics/analytics.h"
#include "foundation/widgets/overlay_loading_model.h"
#include "services/inventory/inventory_service.h"
#include "services/player/player_service.h"
#include "services/store/store_card_price_computer.h"
#include "services/store/store_service.h"
#include "services/teams/teams_service.h"

namespace qd {

void CardSpendingController::Initialize() {
    _model.CardUpgradeRequested.Subscribe(*this, &CardSpendingController::RequestUpgrade);
    _model.CardPurchaseRequested.Subscribe(*this, &CardSpendingController::Purchase);
}

void CardSpendingController::RequestUpgrade(int cardId) {
    const GameCardPtr card = _inventory.GetGameCard(cardId);
    // An unknown card or one at its maximum level is dropped silently, which also lets Upgrade
    // look the card up at first without a null check.
    if (!card || card->IsOnMaxLevel()) return;
    if (_player.GlintCoins.Value() >= card->RequiredCoinsForUpgrade()) Upgrade(cardId);
    else Refuse(GeneralPopupType::LowOnCoins);
}

Task<> CardSpendingController::Upgrade(int cardId) {
    _overlay.Active.Set(true);
    // A card fresh from a pack is not yet known by the id that the backend wants.
    if (_inventory.GetGameCard(cardId)->InstanceId().empty()) co_await _inventoryService.RefreshPlayerInventory();
    // Looked up again because the refresh may have replaced the card. If it is gone, the && skips
    // the request and the upgrade counts as failed.
    const GameCardPtr card = _inventory.GetGameCard(cardId);
    const bool upgraded = card && co_await _inventoryService.UpgradeCard(card);
    // Runs after a failed upgrade too, so the inventory follows the backend either way, and the
    // overlay stays up until it is done.
    const auto refreshed = co_await _inventoryService.RefreshPlayerInventory();
    _overlay.Active.Set(false);
    if (!upgraded || !refreshed) co_return;

    _analytics.SendCardUpgradedEvent(card->PlayFabId(), card->NextLevel());
    _players.RefreshPlayer();
    _teams.PublishTeams();
    _storeModel.RequestStoreOfferUpdate.Execute();
    _upgradeScreen.RequestCardUpgradeAnimation.Execute({cardId, card->Level()});
    // Displayed anew after the refresh, so that the page reads the card from the updated
    // inventory, on the upgrade tab and with the upgrade bar even if it was opened from the store.
    _page.Display(cardId, CardDetailTab::Upgrade, UpgradeTabContext::Upgrade);
}

void CardSpendingController::Purchase(int quantity) {
    const StoreCardPtr offer = _model.StoreCard.Value();
    if (!offer) return;
    // The price covers the whole quantity, and a balance that equals it is enough: if three copies
    // cost 60, then 60 gems buy them and 59 bring up the popup.
    if (_player.Gems.Value() < _prices.CalculatePrice(offer->GameCard->CardId(), quantity))
        return Refuse(GeneralPopupType::LowOnGems);
    // The overlay first: a purchase refused at once ends it before the call returns, and it must not come up after.
    _overlay.Active.Set(true);
    _store.Purchase(StoreCardProductRequest{offer, quantity});
    _model.Active.Set(false);
}

void CardSpendingController::Refuse(GeneralPopupType reason) {
    // The page closes before the popup is requested, so the popup does not come up over an open
    // card detail.
    _model.Active.Set(false);
    _popup.RequestPopup.Execute(reason);
}

} // namespace qd
