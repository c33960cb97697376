/*
 * Registers the controllers and models of the store scene and of the purchase-complete scene in
 * the container passed in. StorePageController takes the three models bound beside it through its
 * constructor, together with services and models that are not bound here.
 */
#include "dashboard_pages/store/store_installers.h"

#include "dashboard/navigation/dashboard_navigation_model.h"
#include "dashboard/purchases/purchase_models.h"
#include "dashboard_pages/card_detail/card_detail_model.h"
#include "dashboard_pages/private_offer/dashboard_private_offer_controller.h"
#include "dashboard_pages/products/generic_store_product_detail_controller.h"
#include "dashboard_pages/purchase_complete/purchase_complete_controller.h"
#include "dashboard_pages/purchase_complete/purchase_complete_scene_loader.h"
#include "dashboard_pages/purchase_complete/purchase_complete_trigger_service.h"
#include "dashboard_pages/store/store_page_controller.h"
#include "domain/containers/catalog_model.h"
#include "domain/player/player_model.h"
#include "foundation/widgets/general_popup_model.h"
#include "foundation/widgets/overlay_loading_model.h"
#include "platform/engine/scene_manager.h"
#include "platform/runtime/container.h"
#include "services/ads/ads_service.h"
#include "services/packs/drop_container_creator_service.h"
#include "services/store/store_service.h"

namespace qd {

void InstallStoreScene(Container& scene) {
    // Carries its list of sections as a default member value, so nothing has to fill it after
    // binding.
    scene.Bind<StoreCategoryConfigsModel>();
    scene.Bind<StorePageModel>();
    scene.Bind<StorePageController>();
    // StorePageController writes to this model and PopupTextPresenter displays it, so both have to
    // receive the same instance.
    scene.Bind<PopupTextModel>();
}

void InstallPurchaseCompleteScene(Container& scene) {
    scene.Bind<PurchaseCompleteController>();
    scene.Bind<PurchaseCompleteModel>();
}

} // namespace qd
