/*
 * Connects the store page to navigation, ads, purchases and card details. Initialize makes the
 * subscriptions; after that, arriving products are sorted into sections, and a tap is routed by
 * the product's type and price. Cells copy the ad button state when they are built, so that state
 * is set before the sections are published.
 */
#include "dashboard_pages/store/store_page_controller.h"

#include "dashboard/navigation/dashboard_navigation_model.h"
#include "dashboard/purchases/purchase_models.h"
#include "dashboard_pages/card_detail/card_detail_model.h"
#include "foundation/text/localization.h"
#include "foundation/widgets/overlay_loading_model.h"
#include "platform/runtime/text.h"
#include "services/ads/ads_service.h"
#include "services/store/store_service.h"

namespace qd {

void StorePageController::Initialize() {
    _model.Active.Set(true);
    _navigation.IsAt(DashboardNavigationPath::Store).Mirror(*this, _model.Active);
    // Else a store whose products failed to load stays empty for the rest of the run
    // (Journey.AStoreThatFailedToLoadLoadsWhenTheStoreIsOpened).
    _model.Active.WhereTrue().Subscribe(*this, [this] { _service.ReloadFailedStores(); });
    _model.OnStoreProductClicked.Subscribe(*this, &StorePageController::HandleStoreProductClicked);
    _model.CloseCommand.Subscribe(*this,
                                  [this] { _navigation.Navigate.Execute(DashboardNavigationTrigger::ReturnToHome); });
    _model.OnStoreProductCountdownFinished.Subscribe(*this, [this] { _store.RequestStoreOfferUpdate.Execute(); });
    _store.StoreProductsStream().Subscribe(*this, &StorePageController::OrganizeStoreProducts);
    // A cell takes the ad state when it is made: without this, a first video that loads after the products would
    // leave the watch-ad cells greyed and deaf to taps until the next list of products.
    _ads.AdLoaded.Skip(1).Subscribe(*this, [this] {
        _model.AdButtonState.Set(_adStates.ComputeFrom(AdPlacements::Store));
        // Republishes the unchanged sections so that the presenter rebuilds its cells. In the
        // opposite order the cells would copy the old ad state.
        _model.StoreSections.Notify();
    });
    _store.PurchaseCompleted.Subscribe(*this, [this](const PurchaseResult& result) {
        // Takes down the overlay that OpenProduct raised. Other results leave it as it is here.
        if (std::holds_alternative<UserCancelled>(result)) _overlay.Active.Set(false);
    });
}

void StorePageController::HandleStoreProductClicked(const StoreProductPtr& product) {
    // A product of neither type, or a null pointer, fails both casts and the tap does nothing.
    if (const auto generic = std::dynamic_pointer_cast<GenericStoreProduct>(product)) OpenProduct(generic);
    else if (const auto card = std::dynamic_pointer_cast<StoreCard>(product)) OpenCard(card);
}

void StorePageController::OpenProduct(const GenericStoreProductPtr& product) {
    if (std::holds_alternative<RealMoneyPrice>(product->PurchasePrice)) {
        // Raised before the purchase starts. The other way round, a cancellation reported during
        // the call would be followed by an overlay that nobody takes down.
        _overlay.Active.Set(true);
        _service.Purchase(RealMoneyProductRequest{PurchaseOrigin::StorePage, product});
    } else if (std::holds_alternative<WatchAdPrice>(product->PurchasePrice)) {
        // The product travels inside the reward, which ties the ad to what was tapped. No overlay
        // is raised on this path.
        _ads.RequestAd.Execute({AdPlacements::Store, PurchaseProductAdReward{product}});
    } else {
        _productDetail.RequestDetail.Execute(product);
    }
}

void StorePageController::OpenCard(const StoreCardPtr& card) {
    if (card->TierIsLocked) {
        const std::string pattern = Localization::GetTranslation("ReachTierToUnlockKey", false);
        // The text goes in before the command, because the popup appears with whatever text it
        // holds at that moment. A locked card ends here and does not reach the detail view.
        _popupText.PopupText.Set(Format(pattern, card->GameCard->Tier()));
        _popupText.ShowPopup.Execute();
        return;
    }
    // Stored before the request is sent, so that whoever answers it finds the tapped card and not
    // the previous one.
    _cardDetail.StoreCard.ForceSet(card);
    _cardDetail.CardDetailFromStoreRequested.Execute(card->GameCard->CardId());
}

void StorePageController::OrganizeStoreProducts(const StoreProducts& products) {
    _model.AdButtonState.Set(_adStates.ComputeFrom(AdPlacements::Store));
    std::vector<StoreSection> sections;
    // Walks the configurations and not the products, so sections follow the configured order. With
    // Cards configured before Gems, the products Gems, Cards, Gems give a Cards section of one and
    // a Gems section of two. A product whose category is not configured ends up in no section.
    for (const StoreCategoryConfig& config : _categories.Configurations) {
        StoreSection section{config, products};
        // The section starts with a copy of the whole list and keeps its own category's products
        // in the order they arrived.
        std::erase_if(section.Products, [&](const auto& each) { return each->StoreCategory != config.StoreCategory; });
        if (!section.Products.empty()) sections.push_back(std::move(section));
    }
    _model.StoreSections.Set(std::move(sections));
}

} // namespace qd
