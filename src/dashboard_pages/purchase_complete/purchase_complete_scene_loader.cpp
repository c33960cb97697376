#include "dashboard_pages/purchase_complete/purchase_complete_scene_loader.h"

#include "dashboard/purchases/purchase_models.h"
#include "foundation/logging/logger.h"
#include "foundation/widgets/overlay_loading_model.h"
#include "platform/engine/scene_manager.h"
#include "services/store/store_model.h"

namespace qd {
namespace {
const Logger Log = Logging::GetLog("PurchaseCompleteSceneLoader");
constexpr const char* SceneName = "PurchaseComplete";
} // namespace

void PurchaseCompleteSceneLoader::Initialize() {
    _trigger.PurchaseCompleted.WhereTrue().Subscribe(*this, &PurchaseCompleteSceneLoader::Load);
    _trigger.RequestDismiss.Subscribe(*this, &PurchaseCompleteSceneLoader::UnloadIfAny);
    // The store page and the product detail end the overlay when the player cancels.
    _store.PurchaseCompleted.Subscribe(*this, [this](const PurchaseResult& result) {
        if (std::holds_alternative<PurchaseError>(result)) _overlay.Active.Set(false);
    });
}

Task<> PurchaseCompleteSceneLoader::Load() {
    const bool heldScene = _holdsScene;
    UnloadIfAny();
    // A scene takes a frame to go: one that is still there, or still coming, leaves this content unshown.
    if (heldScene || _scenes.IsLoaded(SceneName)) co_return;
    _holdsScene = true;
    try {
        // A scene that refuses its content has dismissed itself by the time it is loaded.
        if (co_await _scenes.Load(SceneName) && _holdsScene) _trigger.PurchaseCompleteSceneVisible.Set(true);
    } catch (const std::exception& error) {
        Log.Error("Failed to load the purchase-complete scene: {}", error.what());
        // Whoever holds something back until the scene has gone must not wait for ever.
        _trigger.RequestDismiss.Execute();
    }
    FinishPurchase();
}

void PurchaseCompleteSceneLoader::UnloadIfAny() {
    if (!std::exchange(_holdsScene, false)) return;
    _scenes.Unload(SceneName);
    _trigger.PurchaseCompleteSceneVisible.Set(false);
}

void PurchaseCompleteSceneLoader::FinishPurchase() {
    _overlay.Active.Set(false);
    _productDetail.RequestStoreProductDetailDismiss.Execute();
    _store.RequestUpdateAfterSuccessfulPurchase.Execute();
}

} // namespace qd
