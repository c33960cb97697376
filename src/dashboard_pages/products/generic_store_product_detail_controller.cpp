/*
 * Runs the product detail popup from opening to purchase. RequestDetail fills the model and shows
 * it; RequestPurchase then acts on the product stored there, choosing the path by the type of its
 * price. The loading overlay goes up before a purchase starts.
 */
#include "dashboard_pages/products/generic_store_product_detail_controller.h"

#include "dashboard/purchases/purchase_models.h"
#include "dashboard_pages/products/product_display.h"
#include "domain/player/player_model.h"
#include "foundation/widgets/general_popup_model.h"
#include "foundation/widgets/overlay_loading_model.h"
#include "services/store/store_model.h"
#include "services/store/store_service.h"

namespace qd {

void GenericStoreProductDetailController::Initialize() {
    _model.RequestDetail.Subscribe(*this, &GenericStoreProductDetailController::ConfigureAndDisplayDetail);
    _model.RequestPurchase.Subscribe(*this, &GenericStoreProductDetailController::HandlePurchaseButtonClick);
    _model.RequestStoreProductDetailDismiss.Subscribe(*this, [this] { _model.Active.Set(false); });
    _storeModel.PurchaseCompleted.Subscribe(*this, [this](const PurchaseResult& result) {
        // A cancelled purchase takes the overlay down here; other results leave it untouched.
        if (std::holds_alternative<UserCancelled>(result)) _overlay.Active.Set(false);
    });
}

void GenericStoreProductDetailController::ConfigureAndDisplayDetail(const GenericStoreProductPtr& product) {
    _model.CurrentProduct.Set(product);
    _model.ExpirationDate.ForceSet(product->ExpirationDateTime);
    _model.PurchaseButtonText.Set(ProductDisplay::PriceText(product->PurchasePrice));
    _model.ProductIsFree.Set(ProductDisplay::IsFree(product->PurchasePrice));
    // Shown last, when the product, date and price texts already belong to the new product.
    _model.Active.Set(true);
}

void GenericStoreProductDetailController::HandlePurchaseButtonClick() {
    const GenericStoreProductPtr product = _model.CurrentProduct.Value();
    if (!product) return;
    // A price that is neither gems nor real money, such as a video, starts nothing here.
    if (const auto* const gems = std::get_if<VirtualCurrencyPrice>(&product->PurchasePrice)) {
        BuyWithGems(product, gems->Price);
    } else if (std::holds_alternative<RealMoneyPrice>(product->PurchasePrice)) {
        // The overlay must be up before the call: a cancellation reported during it would
        // otherwise be followed by an overlay that stays.
        _overlay.Active.Set(true);
        _store.Purchase(RealMoneyProductRequest{PurchaseOrigin::ProductDetail, product});
    }
}

void GenericStoreProductDetailController::BuyWithGems(const GenericStoreProductPtr& product, int price) {
    // A balance equal to the price is enough: 100 gems buy a product for 100. A free product costs
    // 0 and passes too.
    if (_player.Gems.Value() < price) {
        _model.Active.Set(false);
        _popups.RequestPopup.Execute(GeneralPopupType::LowOnGems);
        return;
    }
    _overlay.Active.Set(true);
    _store.Purchase(GenericProductRequest{product});
}

} // namespace qd
