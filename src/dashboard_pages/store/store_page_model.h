#pragma once

#include "foundation/presenters/ui_models.h"
#include "services/ads/ads_model.h"

namespace qd {

struct StoreCategoryConfig {
    qd::StoreCategory StoreCategory;
    /// Terms.
    std::string TitleKey;
    std::string SubTitleKey;
};

/// The sections of the page, from the top. A category that is not listed is not shown.
struct StoreCategoryConfigsModel {
    std::vector<StoreCategoryConfig> Configurations{
        {StoreCategory::WelcomeBundles, "store/welcome", "store/welcomeHint"},
        {StoreCategory::SpecialOffers, "store/offers", "store/offersHint"},
        {StoreCategory::Packs, "store/packs", "store/packsHint"},
        {StoreCategory::Cards, "store/cards", "store/cardsHint"},
        {StoreCategory::Gems, "store/gems", "store/gemsHint"},
        {StoreCategory::GlintCoins, "store/coins", "store/coinsHint"},
        {StoreCategory::Energy, "store/energy", "store/energyHint"},
    };

    /// A configuration's id is the name of its category. Nothing, and an error in the log, when no
    /// configuration has that id.
    const StoreCategoryConfig* Configuration(const std::string& productId, const std::string& categoryId) const;
};

struct StoreSection {
    StoreCategoryConfig Config;
    StoreProducts Products;
};

struct StorePageModel : PageModel {
    /// Only those that have products.
    Property<std::vector<StoreSection>> StoreSections;
    Command<StoreProductPtr> OnStoreProductClicked;
    Command<> OnStoreProductCountdownFinished;
    Property<qd::AdButtonState> AdButtonState;
};

/// A short remark over the store.
struct PopupTextModel {
    Property<std::string> PopupText;
    Command<> ShowPopup;
};

} // namespace qd
