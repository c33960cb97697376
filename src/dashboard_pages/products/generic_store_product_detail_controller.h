/*
 * Declares the controller behind the product detail popup. It keeps no state of its own: the
 * product on show lives in the model, which links the request to display it with the later request
 * to buy it.
 */
#pragma once

#include "platform/runtime/owner.h"
#include "services/store/store_product.h"

namespace qd {

class StoreService;
struct GeneralPopupModel;
struct GenericStoreProductDetailModel;
struct OverlayLoadingModel;
struct PlayerModel;
struct StoreModel;

class GenericStoreProductDetailController : public Owner {
public:
    GenericStoreProductDetailController(GenericStoreProductDetailModel& model, StoreService& store,
                                        StoreModel& storeModel, const PlayerModel& player, GeneralPopupModel& popups,
                                        OverlayLoadingModel& overlay)
        : _model(model), _store(store), _storeModel(storeModel), _player(player), _popups(popups), _overlay(overlay) {}

    void Initialize();

private:
    void ConfigureAndDisplayDetail(const GenericStoreProductPtr& product);
    void HandlePurchaseButtonClick();
    // Needs the gem price already taken from the product's price variant; the balance is checked
    // before the store is called.
    void BuyWithGems(const GenericStoreProductPtr& product, int price);

    GenericStoreProductDetailModel& _model;
    StoreService& _store;
    StoreModel& _storeModel;
    const PlayerModel& _player;
    GeneralPopupModel& _popups;
    OverlayLoadingModel& _overlay;
};

} // namespace qd
