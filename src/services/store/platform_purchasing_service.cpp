/*
 * Joins the real-money items with the platform store's localized prices and publishes the
 * products, welcome bundles apart from the rest. `_priced` shares these products with the
 * published lists, so that a language change can renew their price texts in place.
 */
#include "services/store/platform_purchasing_service.h"

#include "platform/engine/translations.h"
#include "platform/services/billing/platform_store.h"
#include "services/offers/private_offers_model.h"
#include "services/store/store_model.h"
#include "services/store/store_product_creator_service.h"

namespace qd {

void PlatformPurchasingService::Initialize() {
    // Skips the first value, the language already in use, so that only a change renews the texts.
    Translations::Language().Skip(1).Subscribe(*this, &PlatformPurchasingService::RenewPriceTexts);
}

Task<> PlatformPurchasingService::UpdateStoreOfferWithRealMoneyItems(std::string storeId,
                                                                     std::vector<StoreItem> items) {
    std::vector<std::string> productIds;
    std::ranges::transform(items, std::back_inserter(productIds), &StoreItem::ItemId);
    auto prices = co_await _platform.FetchPrices(std::move(productIds));
    // Checked after the wait, since another call may have published in the meantime. The offers
    // are set last below and mark the work as done.
    if (_privateOffers.PrivateOffersStoreProducts.Value()) co_return;
    // An item priced at 0 or less is then not found in the loop and stays off sale, like one the
    // platform does not know.
    std::erase_if(prices, [](const LocalizedPrice& price) { return price.Value <= 0; });

    StoreProducts onSale;
    std::vector<GenericStoreProductPtr> welcomeBundles;
    for (const StoreItem& item : items) {
        const auto price = std::ranges::find(prices, item.ItemId, &LocalizedPrice::ProductId);
        if (price == prices.end()) continue;
        const auto product = _creator.CreateRealMoneyCurrencyProduct(item, *price, storeId);
        if (!product) continue;
        _priced.push_back(product);
        if (std::dynamic_pointer_cast<WelcomeBundle>(product)) welcomeBundles.push_back(product);
        else onSale.push_back(product);
    }
    _store.RealMoneyStoreProducts.Set(std::move(onSale));
    _privateOffers.PrivateOffersStoreProducts.Set(std::move(welcomeBundles));
}

Task<> PlatformPurchasingService::RenewPriceTexts() {
    if (_priced.empty()) co_return;
    std::vector<std::string> productIds;
    std::ranges::transform(_priced, std::back_inserter(productIds), &StoreProduct::PlayFabId);
    const auto prices = co_await _platform.FetchPrices(std::move(productIds));
    for (const GenericStoreProductPtr& product : _priced) {
        auto* const money = std::get_if<RealMoneyPrice>(&product->PurchasePrice);
        const auto price = std::ranges::find(prices, product->PlayFabId, &LocalizedPrice::ProductId);
        // A product without a new price keeps its old text.
        if (money && price != prices.end()) money->LocalizedPriceString = price->Text;
    }
    // The list still holds the same pointers, so the changed texts have to be announced with
    // ForceSet.
    _store.RealMoneyStoreProducts.ForceSet(_store.RealMoneyStoreProducts.Value());
}

} // namespace qd
