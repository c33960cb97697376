/*
 * Declares the offer widget's model and the controller that fills it from the store. The
 * properties describe the offer to the view, and the two commands report a click or an expiry
 * back.
 */
#pragma once

#include "foundation/presenters/ui_models.h"
#include "services/store/store_product.h"

namespace qd {

struct GenericStoreProductDetailModel;
struct StoreModel;

struct DashboardPrivateOfferModel : UIWidgetModel {
    Property<std::optional<DateTime>> ExpirationDateTime;
    Property<std::string> PacksText;
    Command<> PrivateOfferExpired;
    Command<> PrivateOfferClicked;
};

/// Advertises the first welcome bundle that the store has on sale.
class DashboardPrivateOfferController : public Owner {
public:
    DashboardPrivateOfferController(StoreModel& store, DashboardPrivateOfferModel& model,
                                    GenericStoreProductDetailModel& productDetail)
        : _store(store), _model(model), _productDetail(productDetail) {}

    void Initialize();

private:
    void Configure();

    StoreModel& _store;
    DashboardPrivateOfferModel& _model;
    GenericStoreProductDetailModel& _productDetail;
    // Shared ownership keeps the bundle usable after the store replaces its list. Null means no
    // offer.
    std::shared_ptr<WelcomeBundle> _currentPrivateOffer;
};

} // namespace qd
