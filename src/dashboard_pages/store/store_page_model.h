#pragma once

#include <qnamespace.h>

#include "foundation/presenters/ui_models.h"
#include "services/ads/ads_model.h"

namespace qd {

struct StoreCategoryConfig {
    std::string Id;
    /// Terms.
    std::string TitleKey;
    std::string SubTitleKey;
    qd::StoreCategory StoreCategory;
    /// Of the section header's texts.
    Qt::Alignment TextAlignment = Qt::AlignLeft;
};

/// The sections of the page, from the top. A category that is not listed is not shown.
struct StoreCategoryConfigsModel {
    std::vector<StoreCategoryConfig> Configurations{
        {"WelcomeBundles", "store/welcome", "store/welcomeHint", StoreCategory::WelcomeBundles},
        {"SpecialOffers", "store/offers", "store/offersHint", StoreCategory::SpecialOffers},
        {"Packs", "store/packs", "store/packsHint", StoreCategory::Packs},
        {"Cards", "store/cards", "store/cardsHint", StoreCategory::Cards},
        {"Gems", "store/gems", "store/gemsHint", StoreCategory::Gems},
        {"GlintCoins", "store/coins", "store/coinsHint", StoreCategory::GlintCoins},
        {"Energy", "store/energy", "store/energyHint", StoreCategory::Energy},
    };

    /// Nothing, and an error in the log, when no configuration has that id.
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
