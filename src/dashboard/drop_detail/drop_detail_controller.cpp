/*
 * Drives the detail of one pack, from the request on the home page to starting, speeding up,
 * buying or opening it. Requests arrive as commands on the models. ConfigureAndDisplayDropDetail
 * fills the model and shows it, and inventory updates pass through it again while the detail is
 * open.
 */
#include "dashboard/drop_detail/drop_detail_controller.h"

#include "dashboard/home/home_page_model.h"
#include "dashboard/reveal/drop_opener.h"
#include "domain/player/player_model.h"
#include "foundation/text/formatting.h"
#include "foundation/text/localization.h"
#include "foundation/text/text_icons.h"
#include "foundation/toasts/toast_message_service.h"
#include "foundation/widgets/general_popup_model.h"
#include "foundation/widgets/overlay_loading_model.h"
#include "platform/runtime/console.h"
#include "services/ads/ads_service.h"
#include "services/inventory/inventory_service.h"
#include "services/packs/drop_container_service.h"

namespace qd {

void DropDetailController::Initialize() {
    _model.StartUnlockingDropContainer.Subscribe(*this, &DropDetailController::StartUnlockingDropContainer);
    _home.DropDetailRequested.Subscribe(*this, &DropDetailController::ConfigureAndDisplayDropDetail);
    _model.UnlockInstantlyDropContainerRequested.Subscribe(
        *this, &DropDetailController::HandleUnlockDropContainerForCurrencyRequest);
    _model.OpenUnlockedDropContainer.Subscribe(*this, [this](const LockableContainerPtr& container) {
        HideOnceOpened([this, container] { return _opener.OpenUnlocked(container); });
    });
    _model.RequestDropContainerStateUpdate.Subscribe(*this, [this] {
        if (const LockableContainerPtr shown = _model.CurrentDropContainer.Value())
            _model.CurrentDropContainerState.Set(shown->DropContainerState());
    });
    _containers.LockAbleContainers.Present().Subscribe(*this, &DropDetailController::FollowInventory);
    _model.RequestAd.Subscribe(*this, &DropDetailController::RequestAd);
}

void DropDetailController::ConfigureAndDisplayDropDetail(const LockableContainerPtr& container) {
    _model.AdButtonState.Set(_adState.ComputeFrom(AdPlacements::PackSpeedUp));
    _model.AdButtonText.Set(std::string("WATCH AD\n") + QuendrelTextIcons::Ads + " -45 m");
    // Lets go of the previous pack's price first; otherwise its later changes would still be
    // written over this one's.
    _dynamicPriceSubscription.Release();
    _model.DropDetailAction.Set(ComputeDropDetailAction(*container));
    _model.CurrentDropContainer.ForceSet(container);
    _model.CurrentDropContainerUnlocksAt.Set(container->UnlocksAt);
    _model.InstantUnlockGemPrice.Set(container->FullUnlockFullPriceInGems());
    _model.Tier.Set(container->Tier);
    const bool unlocked = container->DropContainerState() == LockableContainer::State::Unlocked;
    _model.StaticDeliveryTime.ForceSet(
        unlocked ? "0s" : TimeFormatting::CountDownFormat(Seconds(container->SecondsToUnlockFromLockedState())));
    _model.CurrentDropContainerState.ForceSet(container->DropContainerState());
    _model.TopContainerAssetAddress.Set(container->UnlockingConfig.BackgroundAssetAddress);
    _model.DropContainerContent.Set(container->Content);
    // The full price set above is only a start; from here the model follows the pack's current
    // price.
    container->CurrentUnlockPrice.Mirror(_dynamicPriceSubscription, _model.InstantUnlockGemPrice);
    // Shown last, when the fields already belong to this pack.
    _model.Active.Set(true);
}

void DropDetailController::FollowInventory(const std::vector<LockableContainerPtr>& containers) {
    const LockableContainerPtr shown = _model.CurrentDropContainer.Value();
    // A closed detail must stop here, since configuring it again would reopen it.
    if (!shown || !_model.Active.Value()) return;
    // A refresh makes new objects, and only they know a new unlock time.
    const auto fresh = std::ranges::find(containers, shown->InstanceId, &DropContainer::InstanceId);
    // A pack no longer in the inventory stays on show with the object already held.
    ConfigureAndDisplayDropDetail(fresh != containers.end() ? *fresh : shown);
}

DropDetailAction DropDetailController::ComputeDropDetailAction(const LockableContainer& container) const {
    using enum LockableContainer::State;
    const auto unlockingId = _service.CurrentlyUnlockingDropContainerId();
    if (unlockingId && *unlockingId != container.InstanceId) return DropDetailAction::InstantUnlock;
    // Reached when nothing is unlocking or when this pack is the one that is: Locked offers
    // StartUnlocking, Unlocking offers SpeedUp, and anything else Open.
    const auto state = container.DropContainerState();
    if (state == Locked) return DropDetailAction::StartUnlocking;
    return state == Unlocking ? DropDetailAction::SpeedUp : DropDetailAction::Open;
}

// Holds its own pointer, so the pack lives through the wait even if a refresh replaces it in the
// inventory.
Task<> DropDetailController::StartUnlockingDropContainer(LockableContainerPtr container) {
    _overlay.Active.Set(true);
    const auto result = co_await _service.StartUnlockingDropContainer(container);
    _overlay.Active.Set(false);
    // After a failure the detail stays open, so the player can try again.
    if (!result) {
        _toasts.ShowNew(LocalizedTerms::Something_went_wrong());
        co_return;
    }
    _inventory.RefreshPlayerInventory();
    _model.Active.Set(false);
}

void DropDetailController::HandleUnlockDropContainerForCurrencyRequest(const LockableContainerPtr& container) {
    // A price of 20 is met by exactly 20 gems; with 19 the detail gives way to the low-on-gems
    // popup.
    if (_player.Gems.Value() >= container->CurrentUnlockPrice.Value()) {
        HideOnceOpened([this, container] { return _opener.OpenForGems(container); });
        return;
    }
    _model.Active.Set(false);
    _popups.RequestPopup.Execute(GeneralPopupType::LowOnGems);
}

// Closes the detail only if the opening succeeded. The function is taken by value, so that it and
// the pointer it captured last until the opening is over.
Task<> DropDetailController::HideOnceOpened(std::function<Task<bool>()> open) {
    // Before the opening starts, since a failed one lowers the overlay.
    _overlay.Active.Set(true);
    if (co_await open()) _model.Active.Set(false);
}

void DropDetailController::RequestAd() {
    Console::Write(LogType::Log, "Requesting ad");
    // Nothing is asked for when there is no current pack. The reward carries the pack's id, since
    // AdsRewardProviderController looks the pack up again once the reward is granted.
    if (const LockableContainerPtr& shown = _model.CurrentDropContainer.Value())
        _ads.RequestAd.Execute({AdPlacements::PackSpeedUp, UnlockTimeDropAdReward{shown->InstanceId}});
}

} // namespace qd
