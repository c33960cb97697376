/*
 * Makes two hosted-backend calls for the player: charging the energy fee for a game start, and
 * looking up a bundle's contents in the inventory.
 */
#include "backend/hosted/play_fab_service.h"

#include "foundation/logging/logger.h"

namespace qd {
namespace {
const Logger Log = Logging::GetLog("qd::PlayFabService");
} // namespace

// The fee of 12 is taken from the energy as read after the answer, so changes made during the wait
// are kept: 30 becomes 18.
Task<> PlayFabService::PayGameStartEnergy() {
    const auto result = co_await _backend.ExecuteCloudFunction("PayStartGameEnergyFee");
    // A function that refused the fee charged nothing: taken here, the energy shown would fall below the server's.
    if (result && !result->Error) _player.Energy.Set(_player.Energy.Value() - GameStartEnergyFee);
    else
        Log.Error("Failed to execute PayStartGameEnergyFee cloudscript {}",
                  result ? result->Error->Message : result.error().ErrorMessage);
}

Task<std::expected<std::vector<std::string>, std::string>>
PlayFabService::GetBundleContent(std::string bundleInstanceId) {
    const auto inventory = co_await _backend.GetUserInventory();
    if (!inventory) co_return std::unexpected("Error while loading bundle");
    // An item that matches but has no contents is passed over, so it too ends as not found.
    for (const ItemInstance& item : inventory->Inventory)
        if (item.ItemInstanceId == bundleInstanceId && !item.BundleContents.empty()) co_return item.BundleContents;
    co_return std::unexpected("Bundle not found");
}

} // namespace qd
