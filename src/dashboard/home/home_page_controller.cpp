/*
 * Connects the home page to the rest of the dashboard: button commands become navigation, a tap on
 * an unlocked pack goes to the opener, and inventory changes flow back into the page's model. A
 * finished countdown leads to a new inventory read, whose result arrives through
 * LockAbleContainers.
 */
#include "dashboard/home/home_page_controller.h"

#include "dashboard/navigation/dashboard_navigation_model.h"
#include "dashboard/reveal/drop_opener.h"
#include "domain/backend/connections.h"
#include "domain/containers/drop_containers_model.h"
#include "foundation/widgets/overlay_loading_model.h"
#include "services/inventory/inventory_service.h"

namespace qd {

void HomePageController::Initialize() {
    using enum DashboardNavigationTrigger;
    // After one tap gets through, further ones are ignored for two seconds, so a quick double tap
    // does not open a pack twice.
    _model.OpenUnlockedDropContainer.ThrottleFirst(2s).Subscribe(*this, &HomePageController::OpenUnlockedChest);
    _model.CampaignButtonClicked.Subscribe(*this, [this] { _navigation.Navigate.Execute(OpenCampaign); });
    _model.PlayButtonClicked.Subscribe(*this, [this] { _navigation.Navigate.Execute(OpenPlay); });
    _model.UnlockingFinished.Subscribe(*this, &HomePageController::RefreshUserInventory);
    // The connection is looked up just once, so it has to be in place before Initialize for
    // GameInProgress to follow it.
    if (const auto& connection = _connections.PlayerConnection.Value())
        connection->PlayerState().Subscribe(*this, [this](const std::optional<PlayerStateModel>& state) {
            _model.GameInProgress.Set(state.has_value());
        });
    _containers.LockAbleContainers.Subscribe(
        *this, [this](const auto& containers) { _model.DropContainers.ForceSet(containers); });
    // Comes last, so that the subscriptions above are in place when the inventory changes.
    RefreshUserInventory();
}

void HomePageController::OpenUnlockedChest(const DropContainerPtr& container) {
    _overlay.Active.Set(false);
    _opener.OpenUnlocked(container);
}

void HomePageController::RefreshUserInventory() {
    _inventory.RefreshPlayerInventory();
}

} // namespace qd
