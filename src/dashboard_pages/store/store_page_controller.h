/*
 * Declares the controller between the store page's model and the services that sell things. It
 * owns none of its collaborators and does nothing until Initialize subscribes the private
 * handlers. From then on, product updates and taps drive it.
 */
#pragma once

#include "dashboard_pages/store/store_page_model.h"

namespace qd {

class AdButtonStateComputer;
class StoreService;
struct CardDetailModel;
struct DashboardNavigationModel;
struct GenericStoreProductDetailModel;
struct OverlayLoadingModel;
struct StoreModel;

/// Sorts the store's products into sections, and sends a tap on one down its way of being bought.
class StorePageController : public Owner {
public:
    StorePageController(StoreService& service, StoreModel& store, StorePageModel& model,
                        const StoreCategoryConfigsModel& categories, OverlayLoadingModel& overlay,
                        GenericStoreProductDetailModel& productDetail, DashboardNavigationModel& navigation,
                        AdsModel& ads, PopupTextModel& popupText, CardDetailModel& cardDetail,
                        const AdButtonStateComputer& adStates)
        : _service(service), _store(store), _model(model), _categories(categories), _overlay(overlay),
          _productDetail(productDetail), _navigation(navigation), _ads(ads), _popupText(popupText),
          _cardDetail(cardDetail), _adStates(adStates) {}

    // To be called once, since a second call would subscribe the handlers again and handle a tap
    // twice.
    void Initialize();

private:
    void HandleStoreProductClicked(const StoreProductPtr& product);
    // The kind of price decides the way: real money starts a purchase, a watch-ad price requests
    // an ad, and anything else opens the product detail.
    void OpenProduct(const GenericStoreProductPtr& product);
    void OpenCard(const StoreCardPtr& card);
    // Replaces the whole list of sections on every update instead of patching the old one.
    void OrganizeStoreProducts(const StoreProducts& products);

    StoreService& _service;
    StoreModel& _store;
    StorePageModel& _model;
    // Decides both which categories appear and in what order.
    const StoreCategoryConfigsModel& _categories;
    OverlayLoadingModel& _overlay;
    GenericStoreProductDetailModel& _productDetail;
    DashboardNavigationModel& _navigation;
    AdsModel& _ads;
    PopupTextModel& _popupText;
    CardDetailModel& _cardDetail;
    const AdButtonStateComputer& _adStates;
};

} // namespace qd
