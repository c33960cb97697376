/*
 * Feeds the stack's model from the inventory through two subscriptions, one for the count and one
 * for the top pack, which can be dropped and made again separately. A purchase or an opened
 * container drops both, so the stack keeps its last values while something else is on show. The
 * end of a reveal brings both back, while the purchase scene brings back the top pack first and
 * the count only on request. The display mode follows the navigation path, unless the
 * purchase-complete scene is visible.
 */
#include "dashboard/pack_stack/open_ready_stack_controller.h"

#include "dashboard/navigation/dashboard_navigation_model.h"
#include "dashboard/purchases/purchase_models.h"
#include "dashboard/reveal/drop_opener.h"
#include "domain/containers/drop_containers_model.h"
#include "foundation/widgets/overlay_loading_model.h"
#include "services/store/store_model.h"

namespace qd {

using Packs = std::vector<OpenReadyContainerPtr>;

void OpenReadyStackController::Initialize() {
    _navigation.CurrentPath.Subscribe(*this, &OpenReadyStackController::UpdateDisplayModeBasedOnNavigationPath);
    _model.RequestOpenContainer.Subscribe(*this, [this](const OpenReadyContainerPtr& container) {
        _overlay.Active.Set(true);
        _opener.OpenUnlocked(container);
    });
    FollowPurchases();
    _containers.DropContainerOpened.Subscribe(*this, &OpenReadyStackController::StopFollowingInventory);
    _reveal.ViewIsVisible.WhereEquals(false).Subscribe(*this, &OpenReadyStackController::FollowInventory);
}

void OpenReadyStackController::FollowPurchases() {
    _purchases.NotifyPrePurchase.Subscribe(*this, &OpenReadyStackController::StopFollowingInventory);
    // A frame later, because the notice above is sent for the same result.
    _store.PurchaseCompleted.Where(std::not_fn(DisplaysPurchaseCompleteScreen))
        .DelayFrames(1)
        .Subscribe(*this, &OpenReadyStackController::FollowInventory);
    // The count is left alone here, so that bought packs can raise it as they land: with 3 in the
    // stack and 2 bought it goes to 4, then 5, before the real count is followed again.
    _purchases.PurchaseCompleteSceneVisible.WhereTrue().Subscribe(*this, [this] {
        _model.DisplayMode.ForceSet(StackDisplayMode::Phantom);
        ObserveOpenReadyContainers();
    });
    _purchases.RequestDismiss.Subscribe(*this, [this] {
        // A scene that had nothing to show, or failed to load, was never visible.
        ObserveOpenReadyContainers();
        _model.RequestNewPacksAnimationStateCheck.Execute();
    });
    // Whether the scene is visible is read after the delay, and a request that finds it visible is
    // dropped, not put off.
    _model.RequestObservingRealCountDataIfPossible.Delay(100ms).Subscribe(*this, [this] {
        if (!_purchases.PurchaseCompleteSceneVisible.Value()) ObserveOpenReadyStackCountValue();
    });
    _model.RequestRecomputingAppropriateStackPosition.Delay(100ms).Subscribe(*this, [this] {
        if (_purchases.PurchaseCompleteSceneVisible.Value()) _model.DisplayMode.ForceSet(StackDisplayMode::Phantom);
        else UpdateDisplayModeBasedOnNavigationPath();
    });
}

// Several paths lead here, so the old subscription is released first; otherwise each call would
// add one more writer of the top pack.
void OpenReadyStackController::ObserveOpenReadyContainers() {
    _topSubscription.Release();
    _containers.OpenReadyContainers.Present().Subscribe(_topSubscription, [this](const Packs& packs) {
        // The highest DropRevealType wins, and among equals the first in the list. An empty list
        // yields the end iterator, which must not be dereferenced, so the top pack becomes null.
        const auto best = std::ranges::max_element(packs, {}, &DropContainer::DropRevealType);
        _model.TopContainer.ForceSet(best == packs.end() ? nullptr : *best);
    });
}

void OpenReadyStackController::ObserveOpenReadyStackCountValue() {
    _countSubscription.Release();
    _containers.OpenReadyContainers.Present().Subscribe(
        _countSubscription, [this](const Packs& packs) { _model.StackCount.Set(static_cast<int>(packs.size())); });
}

void OpenReadyStackController::FollowInventory() {
    ObserveOpenReadyStackCountValue();
    ObserveOpenReadyContainers();
}

void OpenReadyStackController::StopFollowingInventory() {
    _countSubscription.Release();
    _topSubscription.Release();
}

void OpenReadyStackController::UpdateDisplayModeBasedOnNavigationPath() {
    const bool home = _navigation.CurrentPath.Value() == DashboardNavigationPath::Home;
    _model.DisplayMode.ForceSet(home ? StackDisplayMode::Default : StackDisplayMode::Phantom);
}

} // namespace qd
