/*
 * Turns the backend's store items into products for sale. An item is described twice, by its store
 * entry and by its catalog entry, both with custom data as JSON text; CreateStoreItemData and
 * CreateCatalogItemData read the two, and a product comes out only if both succeed. The creators
 * then add the price, taken from the item for virtual currency or from the caller for real money,
 * and pick the product's class. An item with broken data is logged and yields null, so the caller
 * can go on with the next.
 */
#include "services/store/store_product_creator_service.h"

#include "domain/containers/catalog_model.h"
#include "domain/containers/drop_container.h"
#include "domain/content/content_item_creator_service.h"
#include "foundation/logging/logger.h"
#include "platform/runtime/json.h"
#include "platform/services/billing/platform_store.h"
#include "services/store/store_exception.h"
#include "services/store/store_extensions.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("Store");

// Turns a name that matched nothing into an error that carries its JSON key.
template <class Enum>
Enum Require(std::optional<Enum> value, const std::string& key) {
    if (!value) throw StoreException::InvalidStoreItemData(key);
    return *value;
}

// The store entry as its JSON spells it. Category and width arrive as text and are held in fields
// of their own, because the enum fields of the base can be filled only after an exact match.
struct StoreCustomData : StoreItemData {
    void MapJson(JsonMap& map) {
        map("title", Title);
        map("expirationDateTime", ExpiresAt);
        map("purchaseGroupId", PurchaseGroupId);
        map("watchAdToPurchase", WatchAdToPurchase);
        map("appendDiscountToTitle", AppendDiscountToTitle);
        map("discountPercentage", DiscountPercentage);
        map("Label", Label);
        map("DisplayContentOnCell", DisplayContentOnCell);
        map("RechargePeriodInHours", RechargePeriodInHours);
        map("storeCategory", Category);
        map("storeProductWidth", Width);
    }

    std::string Category;
    std::string Width;
};

// Works like StoreCustomData: the contents and the reveal type are read in raw form, and
// CreateCatalogItemData converts them into the fields of the base.
struct CatalogCustomData : CatalogItemData {
    void MapJson(JsonMap& map) {
        map("contentItems", Contents);
        map("isDropContainer", IsDropContainer);
        map("dropRevealType", RevealType);
        map("backgroundImageAssetAddress", BackgroundImageAssetAddress);
        map("tier", Tier);
        map("isWelcomeBundle", IsWelcomeBundle);
        map("isPackBundle", IsPackBundle);
        map("valueMultiplier", ValueMultiplier);
    }

    std::vector<CustomDataContentItem> Contents;
    std::string RevealType;
};

/// Broken data is logged and gives none: one of the errors raised here names what is wrong, any other the malformed
/// text.
template <class Read>
auto ReadCustomData(std::string_view record, std::string_view itemPrefix, const StoreItem& item, Read read)
    -> std::optional<decltype(read())> {
    // The handler for ServiceException stands first, as its errors carry a description and a
    // suggestion that the general one does not log.
    try {
        return read();
    } catch (const ServiceException& error) {
        Log.Error("Unable to create {} for item {}. {}. {}", record, item.ItemId, error.Description(),
                  error.Suggestion());
    } catch (const std::exception& error) {
        Log.Error("Unable to create {} for {}{}. {}", record, itemPrefix, item.ItemId, error.what());
    }
    return std::nullopt;
}

std::optional<StoreItemData> CreateStoreItemData(const StoreItem& item) {
    // The declared return type cuts the result down to StoreItemData and drops the raw texts. A
    // category of "gems" does not match Gems exactly, so Require throws for storeCategory and the
    // item ends as an empty optional.
    return ReadCustomData("StoreItemData", "product ", item, [&] -> StoreItemData {
        if (item.CustomData.empty()) throw StoreException::InvalidStoreItemData();
        auto data = FromJsonText<StoreCustomData>(item.CustomData);
        data.StoreCategory = Require(StoreCategoryExtensions::FromString(data.Category), "storeCategory");
        data.StoreProductWidth = Require(StoreProductWidthExtensions::FromString(data.Width), "storeProductWidth");
        return data;
    });
}

// Returns a null pointer constant, so that a creator can log and give up in one return statement.
std::nullptr_t LogSkipped(std::string_view kind, const StoreItem& item, const std::string& storeId,
                          const std::exception* error = nullptr) {
    Log.Error("Unable to create {} StoreProduct from PlayFab StoreItem {} from store {}{}{}", kind, item.ItemId,
              storeId, error ? ". " : "", error ? error->what() : "");
    return nullptr;
}

} // namespace

GenericStoreProductPtr StoreProductCreatorService::CreateVirtualCurrencyProduct(const StoreItem& item,
                                                                                const std::string& storeId) const {
    // Both are read before either is checked, so an item broken in both places has both problems
    // logged.
    const auto offer = CreateStoreItemData(item);
    const auto data = CreateCatalogItemData(item);
    if (!offer || !data) return LogSkipped("VirtualCurrency", item, storeId);
    try {
        PurchasePrice price = WatchAdPrice{};
        // An item marked for a video gets that price even if it also lists currency prices.
        if (!offer->WatchAdToPurchase) {
            const Currency currency = RequestedVirtualCurrencyForPurchase(item);
            const auto amount = PriceInVirtualCurrency(item, currency);
            // PriceInVirtualCurrency has logged the reason already.
            if (!amount) return nullptr;
            price = VirtualCurrencyPrice{*amount, currency, std::nullopt};
        }
        const GenericStoreProduct product(item.ItemId, price, *offer, *data, storeId);
        if (!data->IsPackBundle) return std::make_shared<GenericStoreProduct>(product);
        // Goes to the handler below, so a pack bundle without a tier is skipped and not sold as a
        // plain product.
        if (!data->Tier) throw CommonServiceException::InvalidCatalogItemData("tier");
        return std::make_shared<PackBundle>(product, *data->Tier);
    } catch (const std::exception& error) {
        // Left uncaught, an item without a price or a pack bundle without its tier would crash the game at every start.
        return LogSkipped("VirtualCurrency", item, storeId, &error);
    }
}

GenericStoreProductPtr StoreProductCreatorService::CreateRealMoneyCurrencyProduct(const StoreItem& item,
                                                                                  const LocalizedPrice& price,
                                                                                  const std::string& storeId) const {
    const auto offer = CreateStoreItemData(item);
    const auto data = CreateCatalogItemData(item);
    if (!offer || !data) return LogSkipped("RealMoney", item, storeId);
    // The price comes from the caller, so the item's own currency prices are not looked at.
    const GenericStoreProduct product(item.ItemId, RealMoneyPrice{price.Text, price.Value, price.IsoCurrencyCode},
                                      *offer, *data, storeId);
    if (!data->IsWelcomeBundle) return std::make_shared<GenericStoreProduct>(product);
    return std::make_shared<WelcomeBundle>(product, data->ValueMultiplier.value_or(0));
}

// The first currency in the order of AllCurrencies wins: an item priced at both 500 GlintCoins and
// 20 GlintGems is sold for GlintCoins.
Currency StoreProductCreatorService::RequestedVirtualCurrencyForPurchase(const StoreItem& item) {
    for (const Currency currency : CurrencyExtensions::AllCurrencies())
        if (item.VirtualCurrencyPrices.contains(CurrencyExtensions::ToPlayFabCurrencyCode(currency))) return currency;
    throw StoreException::NoCurrencySetForProduct();
}

std::optional<int> StoreProductCreatorService::PriceInVirtualCurrency(const StoreItem& item, Currency currency) {
    const std::string code = CurrencyExtensions::ToPlayFabCurrencyCode(currency);
    if (const auto price = item.VirtualCurrencyPrices.find(code); price != item.VirtualCurrencyPrices.end())
        return price->second;
    // The exception is built for its text alone and not thrown; the caller learns of the missing
    // price from the empty optional.
    Log.Error("Unable to create StoreProduct. {}",
              StoreException::NoPriceSetForSpecificCurrency(item.ItemId, code).what());
    return std::nullopt;
}

std::optional<CatalogItemData> StoreProductCreatorService::CreateCatalogItemData(const StoreItem& item) const {
    // The catalog logs an item it lacks.
    const CatalogItem* const catalogItem = _catalog.FindByPlayFabId(item.ItemId);
    if (!catalogItem) return std::nullopt;
    // Empty contents count as broken data. An unknown reveal type is an error just for a drop
    // container; for another item DropRevealType stays empty.
    return ReadCustomData("CatalogItemData", "", item, [&] -> CatalogItemData {
        if (catalogItem->CustomData.empty()) throw CommonServiceException::InvalidCatalogItemData();
        auto data = FromJsonText<CatalogCustomData>(catalogItem->CustomData);
        if (data.Contents.empty()) throw CommonServiceException::InvalidCatalogItemData();
        data.ContentItems = _contentItems.CreateFrom(data.Contents);
        data.DropRevealType = DropRevealTypeExtensions::FromString(data.RevealType);
        if (data.IsDropContainer && !data.DropRevealType)
            throw CommonServiceException::InvalidCatalogItemData("dropRevealType");
        return data;
    });
}

} // namespace qd
