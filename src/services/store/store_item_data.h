#pragma once

#include <optional>
#include <string>
#include <vector>

#include "domain/containers/drop_container.h"
#include "domain/content/content_item.h"
#include "platform/runtime/clock.h"

namespace qd {

enum class StoreCategory { WelcomeBundles, SpecialOffers, Gems, GlintCoins, Energy, Packs, Cards };
enum class StoreProductWidth { Compact, Medium, Wide };

/// What a store says about one of its offers.
struct StoreItemData {
    qd::StoreProductWidth StoreProductWidth{};
    qd::StoreCategory StoreCategory{};
    std::optional<DateTime> ExpiresAt;
    std::string Title;
    bool AppendDiscountToTitle = false;
    std::optional<int> DiscountPercentage;
    std::optional<std::string> PurchaseGroupId;
    bool WatchAdToPurchase = false;
    std::string Label;
    bool DisplayContentOnCell = false;
    std::optional<int> RechargePeriodInHours;
};

/// What the catalog says about the item on offer.
struct CatalogItemData {
    std::optional<int> Tier;
    std::vector<ContentItem> ContentItems;
    /// Kept also for an item that is no drop container.
    std::optional<qd::DropRevealType> DropRevealType;
    bool IsPackBundle = false;
    bool IsDropContainer = false;
    bool IsWelcomeBundle = false;
    std::optional<int> ValueMultiplier;
    std::string BackgroundImageAssetAddress;
};

} // namespace qd
