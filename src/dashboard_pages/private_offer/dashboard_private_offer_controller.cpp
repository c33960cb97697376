/*
 * Picks the welcome bundle to advertise whenever the store's real-money products change, and
 * passes clicks on it to the product detail.
 */
#include "dashboard_pages/private_offer/dashboard_private_offer_controller.h"

#include "dashboard/purchases/purchase_models.h"
#include "dashboard_pages/products/product_display.h"
#include "services/store/store_model.h"

namespace qd {
namespace {

// The product's runtime type decides, and the first match in store order wins; null means there is
// none.
std::shared_ptr<WelcomeBundle> FirstWelcomeBundle(const StoreProducts& products) {
    for (const StoreProductPtr& product : products)
        if (auto bundle = std::dynamic_pointer_cast<WelcomeBundle>(product)) return bundle;
    return nullptr;
}

} // namespace

void DashboardPrivateOfferController::Initialize() {
    _store.RealMoneyStoreProducts.Subscribe(*this, &DashboardPrivateOfferController::Configure);
    _model.PrivateOfferClicked.Subscribe(*this, [this] {
        if (_currentPrivateOffer) _productDetail.RequestDetail.Execute(_currentPrivateOffer);
    });
    // Expiry just asks the store for an update; the offer stays until the products change.
    _model.PrivateOfferExpired.Subscribe(*this, [this] { _store.RequestStoreOfferUpdate.Execute(); });
}

void DashboardPrivateOfferController::Configure() {
    _currentPrivateOffer = FirstWelcomeBundle(_store.RealMoneyStoreProducts.Value());
    if (_currentPrivateOffer) {
        _model.ExpirationDateTime.Set(_currentPrivateOffer->ExpirationDateTime);
        _model.PacksText.Set(ProductDisplay::PacksText(_currentPrivateOffer->Content));
    }
    // Set last, so that the text and date are in place before the widget becomes active.
    _model.Active.Set(_currentPrivateOffer != nullptr);
}

} // namespace qd
