/*
 * Waits for rewards on AdsModel and pays each out by its kind: an earlier unlock time for a pack,
 * energy, or a store product. For the first two, the overlay is up while the services work, and
 * the dialog that offered the video is closed afterwards.
 */
#include "dashboard/ads/ads_reward_provider_controller.h"

#include "dashboard/drop_detail/drop_detail_model.h"
#include "foundation/logging/logger.h"
#include "foundation/widgets/general_popup_model.h"
#include "foundation/widgets/overlay_loading_model.h"
#include "services/inventory/inventory_service.h"
#include "services/packs/drop_container_service.h"
#include "services/player/player_service.h"
#include "services/store/store_service.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("Ads");

} // namespace

void AdsRewardProviderController::Initialize() {
    // The variant's type picks the Grant overload, so a new kind of reward needs an overload too.
    _ads.GrantPlayerReward.Subscribe(
        *this, [this](const AdReward& reward) { std::visit([this](const auto& kind) { Grant(kind); }, reward); });
}

Task<> AdsRewardProviderController::Grant(UnlockTimeDropAdReward reward) {
    const std::vector<LockableContainerPtr> containers = _containers.Lockable();
    const auto found = std::ranges::find(containers, reward.DropContainerInstanceId, &DropContainer::InstanceId);
    // The pack may have opened or gone while the video played, so its state is checked here.
    if (found == containers.end() || (*found)->DropContainerState() != LockableContainer::State::Unlocking) {
        Log.Warn("Trying to to drop unlock time for invalid DropContainer or DropContainer which is not currently "
                 "unlocking");
        co_return;
    }
    _overlay.Active.Set(true);
    // An unlock due at 18:00 moves to 17:15. The inventory refresh is awaited before the overlay
    // goes.
    co_await _packs.UpdateUnlockTime(reward.DropContainerInstanceId, *(*found)->UnlocksAt - UnlockTimeReward);
    co_await _inventory.RefreshPlayerInventory();
    _overlay.Active.Set(false);
    _dropDetail.Active.Set(false);
}

Task<> AdsRewardProviderController::Grant(EnergyAdReward) {
    _overlay.Active.Set(true);
    co_await _players.GrantPlayerEnergy(EnergyReward);
    _overlay.Active.Set(false);
    _players.RefreshPlayer();
    _popups.Active.Set(false);
}

void AdsRewardProviderController::Grant(const PurchaseProductAdReward& reward) {
    // Leaves before the overlay is raised, as no purchase would follow to end it.
    const auto product = std::dynamic_pointer_cast<GenericStoreProductPtr::element_type>(reward.StoreProduct);
    if (!product) return;
    // The purchase-complete flow ends the overlay, whatever the result.
    _overlay.Active.Set(true);
    _store.Purchase(GenericProductRequest{product});
}

} // namespace qd
