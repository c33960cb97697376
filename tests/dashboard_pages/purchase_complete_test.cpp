#include <gtest/gtest.h>

#include "dashboard/purchases/purchase_models.h"
#include "dashboard_pages/purchase_complete/purchase_complete_scene_loader.h"
#include "foundation/widgets/overlay_loading_model.h"
#include "platform/engine/engine.h"
#include "services/store/store_model.h"
#include "support/simulation.h"

namespace qd {
namespace {

TEST(PurchaseComplete, APurchaseEndsAlsoWhenItsSceneIsBroken) {
    Simulation time;
    time.AllowError("Failed to load the purchase-complete scene");
    Engine engine(time.Folder("profile"), 1,
                  {{.Name = "PurchaseComplete", .Install = [](Container&) { throw std::runtime_error("broken"); }}});
    PurchaseCompleteTriggerModel trigger;
    OverlayLoadingModel overlay;
    StoreModel store;
    GenericStoreProductDetailModel detail;
    PurchaseCompleteSceneLoader loader(trigger, overlay, store, detail, engine.Scenes());
    loader.Initialize();
    std::string requests;
    trigger.RequestDismiss.Subscribe(loader, [&] { requests += "dismiss "; });
    store.RequestUpdateAfterSuccessfulPurchase.Subscribe(loader, [&] { requests += "update"; });

    overlay.Active.Set(true);
    trigger.PurchaseCompleted.Set(
        std::make_shared<PurchaseContent>(std::vector{PurchasedItem{PurchasedItem::Type::Gems, 1}}));
    time.Step(5);
    EXPECT_FALSE(overlay.Active.Value());
    EXPECT_FALSE(trigger.PurchaseCompleteSceneVisible.Value());
    EXPECT_EQ(requests, "dismiss update");
}

} // namespace
} // namespace qd
