#pragma once

#include "services/ads/ads_model.h"

/// How a product is shown, in the store's cells and in its detail alike.
namespace qd::ProductDisplay {

enum class Template { CurrencyProduct, PackBundle, WelcomeBundle };
enum class Gradient { NotClickable, PackBundle, Free, WatchAd };
enum class PriceButton { Paying, Free, WatchAd, OnCooldown };

Template TemplateFor(const GenericStoreProduct& product);
Gradient GradientFor(const GenericStoreProduct& product, AdButtonState adState);
PriceButton PriceButtonFor(const GenericStoreProduct& product);
/// A product that recharges answers by its recharge alone; a video otherwise waits for an ad.
bool IsTappable(const GenericStoreProduct& product, AdButtonState adState);
/// Whether a cell counts down to the product's end: only while it lies ahead.
bool ShowsExpiry(const GenericStoreProduct& product, DateTime now);
/// Nothing unless the product is on cooldown.
std::optional<DateTime> RechargedAt(const GenericStoreProduct& product);

bool IsFree(const PurchasePrice& price);
/// The detail popup's buy button, in rich text; empty for a video.
std::string PriceText(const PurchasePrice& price);
/// A cell's paying button: the same, with a closing blank after a price in gems.
std::string CellPriceText(const PurchasePrice& price);

/// Standard and premium ones together; a range counts as none.
int CountPacks(const std::vector<ContentItem>& content);
/// "5 PACKS", in the current language.
std::string PacksText(const std::vector<ContentItem>& content);
/// The more premium packs, the grander the picture; none without an exact amount of them.
std::optional<std::string> WelcomeBundlePacksImage(const std::vector<ContentItem>& content);
/// The square variant of a picture of packs; any other address stays as it is.
std::string SmallImage(const std::string& address);

} // namespace qd::ProductDisplay
