/*
 * Flattens a store product into the plain values that a cell or the product detail binds to. Every
 * new cell value and every change of language runs `Configure`, which asks `ProductDisplay` for
 * the template, colours, button and price, and resolves the translated texts itself. It then calls
 * `ConfigureBundle` for what depends on the concrete type of the product. A value that holds no
 * generic store product changes nothing, so the outputs of the previous one stay.
 */
#include "dashboard_pages/products/store_product_presenter.h"

#include "dashboard_pages/products/product_display.h"
#include "foundation/text/localization.h"
#include "platform/engine/translations.h"
#include "platform/runtime/text.h"

namespace qd {
namespace {

// An empty term means that the product has no such text, so it is returned without a lookup.
std::string TextOf(const std::string& term) {
    return term.empty() ? term : Localization::GetTranslation(term);
}

std::string TitleOf(const GenericStoreProduct& product) {
    const std::string title = TextOf(product.Title);
    // A discount never stands alone: it needs a title to follow, the product's flag and a
    // percentage. If one of them is missing, the plain title is returned.
    if (title.empty() || !product.AppendDiscountToTitle || !product.DiscountPercentage) return title;
    return title + ' ' + Format(TextOf("DiscountPercentageKey"), *product.DiscountPercentage);
}

QVariantMap LineOf(const ContentItem& item, const std::string& value) {
    return {{"icon", ToView<QString>(item.ContentItemConfig.Icon)},
            {"color", ToView<QString>(item.ContentItemConfig.IconColor)},
            {"value", ToView<QString>(value)}};
}

QVariantList LinesOf(const std::vector<ContentItem>& content) {
    QVariantList lines;
    for (const ContentItem& item : content) lines.append(LineOf(item, item.Amount.Formatted()));
    return lines;
}

/// A welcome bundle sums its packs up in one line, ahead of its currencies.
QVariantList LinesOf(const WelcomeBundle& bundle) {
    QVariantList lines;
    // The order here is the order on screen, whatever the order of the content. Of each type only
    // the first item is taken, and a range keeps its icon but gets a blank value.
    for (const auto type : {ContentItemType::Gems, ContentItemType::GlintCoins, ContentItemType::Energy})
        if (const auto item = std::ranges::find(bundle.Content, type, &ContentItem::Type); item != bundle.Content.end())
            lines.append(LineOf(*item, item->Amount.ExactAmountOrNull() ? item->Amount.Formatted() : ""));
    // Two standard and three premium packs give the single line "5 PACKS". Ranges count as no
    // packs, so a bundle that has only those gets no such line.
    if (ProductDisplay::CountPacks(bundle.Content) > 0)
        lines.prepend(QVariantMap{{"icon", "content/premium_pack"},
                                  {"color", "white"},
                                  {"value", ToView<QString>(ProductDisplay::PacksText(bundle.Content))}});
    return lines;
}

} // namespace

QVariant ToEndTime(const std::optional<DateTime>& date) {
    return date ? QVariant::fromValue(*date) : QVariant();
}

void StoreProductPresenter::OnCreate() {
    // The language itself is not used. It only triggers another pass, because the texts are stored
    // already translated and would otherwise stay in the old language.
    CombineLatest(_cell, Translations::Language()).Subscribe(*this, [this](const QVariant& value, const std::string&) {
        Configure(value);
    });
}

void StoreProductPresenter::Configure(const QVariant& value) {
    const auto model = value.value<StoreProductCellModelPtr>();
    // A missing model, a model without a product and a product of another type all end up as null
    // here.
    const auto product = model ? std::dynamic_pointer_cast<GenericStoreProduct>(model->StoreProduct) : nullptr;
    if (!product) return;

    _productId = product->PlayFabId;
    _kind = ProductDisplay::TemplateFor(*product);
    _gradient = ProductDisplay::GradientFor(*product, model->AdButtonState);
    _priceButton = ProductDisplay::PriceButtonFor(*product);
    _priceText = ProductDisplay::CellPriceText(product->PurchasePrice);
    _adState = model->AdButtonState;
    _tappable = ProductDisplay::IsTappable(*product, model->AdButtonState);
    _title = TitleOf(*product);
    _label = TextOf(product->Label);
    _smallImage = ProductDisplay::SmallImage(product->BackgroundImageAssetAddress);
    _expiresAt = ToEndTime(product->ExpirationDateTime);
    // Judged against the clock at this moment only; time passing does not update it until the next
    // `Configure`.
    _expiryShown = ProductDisplay::ShowsExpiry(*product, _time->UtcNow());
    _rechargedAt = ToEndTime(ProductDisplay::RechargedAt(*product));
    _content = product->Content;
    _displayContentOnCell = product->DisplayContentOnCell;
    ConfigureBundle(*product);
}

void StoreProductPresenter::ConfigureBundle(const GenericStoreProduct& product) {
    // The pointer form of the cast yields null for any other product, which then gets tier 0.
    const auto* const packs = dynamic_cast<const PackBundle*>(&product);
    _tier = packs ? packs->Tier : 0;

    const auto* const welcome = dynamic_cast<const WelcomeBundle*>(&product);
    if (!welcome) _image = product.BackgroundImageAssetAddress;
    else if (const auto packs = ProductDisplay::WelcomeBundlePacksImage(product.Content)) _image = *packs;
    // The static type picks the overload: a `WelcomeBundle` gets the summed-up lines, plain
    // content gets one line per item.
    _lines = welcome ? LinesOf(*welcome) : LinesOf(product.Content);
    _valueMultiplier = welcome ? fmt::format("{}x", welcome->ValueMultiplier) : std::string();
    // Cleared when there is none: kept, the one detail popup would strike through the price of the bundle shown before.
    _priceBeforeDiscount = welcome ? welcome->LocalizedPriceBeforeDiscount().value_or("") : std::string();
}

} // namespace qd
