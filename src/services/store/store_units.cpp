#include "services/store/store_units.h"

#include <QOperatingSystemVersion>

#include "domain/player/player_model.h"
#include "foundation/logging/logger.h"
#include "services/store/platform_purchasing_service.h"
#include "services/store/store_unit_helper.h"

namespace qd {
namespace {
const Logger Log = Logging::GetLog("Store");
}

void PlayFabStoreUnit::RefreshStoreOffer() {
    _products.ForceSet(_helper.RefreshProducts(_products.Value()));
}

void PlayFabStoreUnit::ReloadIfFailed() {
    if (_loadFailed) Load();
}

Task<> PlayFabStoreUnit::Load() {
    _loadFailed = false;
    const std::string storeId = StoreUnitPlayFabId();
    const auto items = co_await _backend.GetStoreItems(storeId);
    _loadFailed = !items;
    if (!items)
        co_return Log.Error("Requesting {} items from PlayFab failed. Reason {}", _name, items.error().Report());
    Log.Info("Requesting {} items from PlayFab successful", _name);
    // An earlier tier's answer is dropped: under the new tier's id its offers would be sold through the wrong store.
    if (storeId == StoreUnitPlayFabId()) OnLoaded(*items);
}

void PlayFabStoreUnit::OnLoaded(const std::vector<StoreItem>& items) {
    _products.Set(_helper.CreateStoreProducts(items, StoreUnitPlayFabId()));
}

void TierStore::InitializeStoreUnit() {
    Release();
    // Not from the start: a tier known before the catalog would load a store whose every product is left out.
    _player.Tier.Subscribe(*this, [this] { Load(); });
}

std::string TierStore::StoreUnitPlayFabId() const {
    return fmt::format("T{}Store", std::max(_player.Tier.Value(), 1));
}

std::string RealMoneyStore::StoreUnitPlayFabId() const {
    const bool isAndroid = QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Android;
    return isAndroid ? "AndroidRealMoneyStore" : "IOSRealMoneyStore3";
}

void RealMoneyStore::OnLoaded(const std::vector<StoreItem>& items) {
    _purchasing.UpdateStoreOfferWithRealMoneyItems(StoreUnitPlayFabId(), items);
}

} // namespace qd
