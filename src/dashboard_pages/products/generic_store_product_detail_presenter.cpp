/*
 * Feeds the product detail popup from its model and forwards the purchase button.
 */
#include "dashboard_pages/products/generic_store_product_detail_presenter.h"

#include "dashboard_pages/products/store_product_presenter.h"

namespace qd {

void GenericStoreProductDetailPresenter::Initialize() {
    Bind(_productIsFree, _model->ProductIsFree);
    Bind(_purchaseButtonText, _model->PurchaseButtonText);
    // The end time needs both values: closing the popup clears it, while `expires` still tells
    // whether the product has a date.
    CombineLatest(_model->ExpirationDate, _model->Active)
        .Subscribe(*this, [this](const std::optional<DateTime>& date, bool active) {
            _expires = date.has_value();
            _expirationDate = ToEndTime(active ? date : std::nullopt);
        });
    // Null products are skipped, so a cell is built around a real one.
    _model->CurrentProduct.WhereTrue().Subscribe(*this, [this](const GenericStoreProductPtr& product) {
        _cell = std::make_shared<const StoreProductCellModel>(product);
    });
}

void GenericStoreProductDetailPresenter::purchaseButtonClicked() {
    Handle([this] { _model->RequestPurchase.Execute(); });
}

} // namespace qd
