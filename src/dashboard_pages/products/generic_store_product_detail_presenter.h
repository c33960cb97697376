/*
 * Exposes the product detail popup to QML as a page, with its price, expiry and cell as outputs.
 */
#pragma once

#include "dashboard/purchases/purchase_models.h"
#include "foundation/presenters/ui_presenters.h"

namespace qd {

class GenericStoreProductDetailPresenter : public qd::PagePresenter {
    Q_OBJECT
    QML_ELEMENT
    /// For a `StoreProductPresenter`.
    QD_OUTPUT(QVariant, cell)
    QD_OUTPUT(bool, productIsFree)
    QD_OUTPUT(QString, purchaseButtonText)
    QD_OUTPUT(bool, expires)
    /// Empty while the popup is closed.
    QD_OUTPUT(QVariant, expirationDate)

public:
    Q_INVOKABLE void purchaseButtonClicked();

private:
    PageModel& Model() override { return *_model; }
    std::string AnalyticsPageName() const override { return "StoreProductDetail"; }
    void Initialize() override;
    // Closing hides the popup and leaves the current product in the model, to be replaced by the
    // next request.
    void Close() override { _model->Active.Set(false); }

    Inject<GenericStoreProductDetailModel> _model{this};
};

} // namespace qd
