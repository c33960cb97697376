#pragma once

#include "dashboard/purchases/purchase_content.h"
#include "foundation/presenters/ui_models.h"
#include "services/store/store_product.h"

namespace qd {

/// Purchases and redeemed rewards reach the purchase-complete scene through here.
struct PurchaseCompleteTriggerModel {
    Property<PurchaseContentPtr> PurchaseCompleted;
    Property<bool> PurchaseCompleteSceneVisible;
    Command<> RequestDismiss;
    /// A result, good or bad, is about to be turned into a content.
    Command<> NotifyPrePurchase;
};

/// The popup that shows a store product; `Active` is its visibility.
struct GenericStoreProductDetailModel : PageModel {
    Property<GenericStoreProductPtr> CurrentProduct;
    Property<std::string> PurchaseButtonText;
    Property<std::optional<DateTime>> ExpirationDate;
    Property<bool> ProductIsFree;
    Command<> RequestPurchase;
    Command<GenericStoreProductPtr> RequestDetail;
    Command<> RequestStoreProductDetailDismiss;
};

} // namespace qd
