/*
 * Binds the offer's text and end time to QML and forwards its two events to the model.
 */
#include "dashboard_pages/private_offer/dashboard_private_offer_presenter.h"

#include "dashboard_pages/products/store_product_presenter.h"

namespace qd {

void DashboardPrivateOfferPresenter::Initialize() {
    Bind(_packsText, _model->PacksText);
    // WhereTrue drops empty dates, so ToEndTime receives a set one.
    Bind(_expiresAt, _model->ExpirationDateTime.WhereTrue().Select(&ToEndTime));
}

void DashboardPrivateOfferPresenter::open() {
    Handle([this] { _model->PrivateOfferClicked.Execute(); });
}

void DashboardPrivateOfferPresenter::productExpired() {
    Handle([this] { _model->PrivateOfferExpired.Execute(); });
}

} // namespace qd
