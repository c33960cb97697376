/*
 * Decides how a store product looks and reads: its template, gradient, button, price text and
 * images. The functions keep no state and work from the product or price passed in, plus the state
 * of the video ad where it matters. Cooldown is judged in one place, RechargedAt, and a zero price
 * in another, IsFree, so that gradient and button agree.
 */
#include "dashboard_pages/products/product_display.h"

#include <algorithm>

#include "foundation/text/localization.h"
#include "foundation/text/text_icons.h"

namespace qd::ProductDisplay {
namespace {

// Looks at the first item of the type; a missing item or one without an exact amount counts as 0.
int ExactAmountOf(const std::vector<ContentItem>& content, ContentItemType type) {
    const auto item = std::ranges::find(content, type, &ContentItem::Type);
    return item == content.end() ? 0 : item->Amount.ExactAmountOrNull().value_or(0);
}

bool CostsAVideo(const GenericStoreProduct& product) {
    return std::holds_alternative<WatchAdPrice>(product.PurchasePrice);
}

} // namespace

Template TemplateFor(const GenericStoreProduct& product) {
    // The runtime type decides, and whatever is neither bundle falls back to the currency
    // template.
    if (dynamic_cast<const PackBundle*>(&product)) return Template::PackBundle;
    if (dynamic_cast<const WelcomeBundle*>(&product)) return Template::WelcomeBundle;
    return Template::CurrencyProduct;
}

Gradient GradientFor(const GenericStoreProduct& product, AdButtonState adState) {
    // Cooldown is tested before the price, so a free product that is recharging looks unavailable
    // and not free.
    if (RechargedAt(product)) return Gradient::NotClickable;
    if (CostsAVideo(product))
        return adState == AdButtonState::NoAdAvailable ? Gradient::NotClickable : Gradient::WatchAd;
    return IsFree(product.PurchasePrice) ? Gradient::Free : Gradient::PackBundle;
}

PriceButton PriceButtonFor(const GenericStoreProduct& product) {
    // Follows the same order as GradientFor, cooldown first, then video, then price.
    if (RechargedAt(product)) return PriceButton::OnCooldown;
    if (CostsAVideo(product)) return PriceButton::WatchAd;
    return IsFree(product.PurchasePrice) ? PriceButton::Free : PriceButton::Paying;
}

bool IsTappable(const GenericStoreProduct& product, AdButtonState adState) {
    // A rechargeable product depends on its recharge state alone: with no state known yet it
    // cannot be tapped, and the ad state is not consulted.
    if (product.IsRechargable())
        return product.RechargeState && std::holds_alternative<Recharged>(*product.RechargeState);
    return !CostsAVideo(product) || adState == AdButtonState::AdAvailable;
}

std::optional<DateTime> RechargedAt(const GenericStoreProduct& product) {
    // A result means the product is on cooldown now; callers use its presence as the test.
    if (!product.IsRechargable() || !product.RechargeState) return std::nullopt;
    const auto* const cooldown = std::get_if<OnCooldown>(&*product.RechargeState);
    return cooldown ? std::optional(cooldown->RechargedAt) : std::nullopt;
}

bool ShowsExpiry(const GenericStoreProduct& product, DateTime now) {
    // The comparison is strict: at the very moment of expiry it is no longer shown.
    return product.ExpirationDateTime && *product.ExpirationDateTime > now;
}

bool IsFree(const PurchasePrice& price) {
    const auto* const gems = std::get_if<VirtualCurrencyPrice>(&price);
    // Just a gem price of 0 is free; a real-money or video price is not.
    return gems && gems->Price == 0;
}

std::string PriceText(const PurchasePrice& price) {
    if (const auto* const money = std::get_if<RealMoneyPrice>(&price)) return money->LocalizedPriceString;
    const auto* const gems = std::get_if<VirtualCurrencyPrice>(&price);
    // What remains is a price without text, such as a video, and it gives an empty string.
    if (!gems) return {};
    return gems->Price == 0 ? "FREE" : std::string(QuendrelTextIcons::Gems) + ' ' + gems->FormattedPrice();
}

std::string CellPriceText(const PurchasePrice& price) {
    // The extra space follows gem prices other than free ones; real-money text and "FREE" stay as
    // they are.
    return PriceText(price) + (std::holds_alternative<VirtualCurrencyPrice>(price) && !IsFree(price) ? " " : "");
}

int CountPacks(const std::vector<ContentItem>& content) {
    // Both kinds add up: 3 standard and 2 premium packs give 5.
    return ExactAmountOf(content, ContentItemType::StandardPack) + ExactAmountOf(content, ContentItemType::PremiumPack);
}

std::string PacksText(const std::vector<ContentItem>& content) {
    return std::to_string(CountPacks(content)) + ' ' + Localization::GetTranslation("PACKS");
}

// Chooses the image by the first premium item with an exact amount; without one there is no image.
std::optional<std::string> WelcomeBundlePacksImage(const std::vector<ContentItem>& content) {
    const auto isExact = [](const ContentItem& item) {
        return item.Type == ContentItemType::PremiumPack && item.Amount.ExactAmountOrNull();
    };
    const auto item = std::ranges::find_if(content, isExact);
    if (item == content.end()) return std::nullopt;
    const int packs = item->Amount.Min;
    // The level in the name falls as the packs grow: 3 packs give Level3, 4 to 7 give Level2, and
    // 8 or more give Level1.
    if (packs < 4) return "welcomeBundlePacksLevel3";
    return packs < 8 ? "welcomeBundlePacksLevel2" : "welcomeBundlePacksLevel1";
}

std::string SmallImage(const std::string& address) {
    // The whole address must match: "storeProduct_packs3" becomes "storeProduct_packs3_small",
    // while "storeProduct_packs6" is returned unchanged.
    for (const char number : {'1', '2', '3', '4', '5'})
        if (address == std::string("storeProduct_packs") + number) return address + "_small";
    return address;
}

} // namespace qd::ProductDisplay
