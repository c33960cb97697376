#include "services/player/guest_account_linked_controller.h"

#include "backend/auth/auth_models.h"
#include "services/inventory/inventory_service.h"
#include "services/player/player_service.h"
#include "services/store/store_service.h"

namespace qd {

void GuestAccountLinkedController::Initialize() {
    _model.AccountLinked.Subscribe(*this, &GuestAccountLinkedController::HandleGuestAccountLinked);
}

Task<> GuestAccountLinkedController::HandleGuestAccountLinked() {
    _players.GetPlayerProfile();
    _inventory.RefreshPlayerInventory();
    co_await _players.RefreshPlayer();
    _store.RefreshLocalStoreOffer();
}

} // namespace qd
