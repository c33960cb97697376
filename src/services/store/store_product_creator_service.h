#pragma once

#include "services/store/store_product.h"

namespace qd {

class ContentItemCreatorService;
struct CatalogModel;
struct LocalizedPrice;
struct StoreItem;

/// Makes products of the hosted backend's store items. An item with broken data is logged, and gives null.
class StoreProductCreatorService {
public:
    StoreProductCreatorService(const CatalogModel& catalog, const ContentItemCreatorService& contentItems)
        : _catalog(catalog), _contentItems(contentItems) {}

    GenericStoreProductPtr CreateVirtualCurrencyProduct(const StoreItem& item, const std::string& storeId) const;
    GenericStoreProductPtr CreateRealMoneyCurrencyProduct(const StoreItem& item, const LocalizedPrice& price,
                                                          const std::string& storeId) const;

    /// The first currency, in the order of all currencies, that the item has a price in.
    static Currency RequestedVirtualCurrencyForPurchase(const StoreItem& item);
    /// Nothing, and an error in the log, when the item has no price in that currency.
    static std::optional<int> PriceInVirtualCurrency(const StoreItem& item, Currency currency);

private:
    std::optional<CatalogItemData> CreateCatalogItemData(const StoreItem& item) const;

    const CatalogModel& _catalog;
    const ContentItemCreatorService& _contentItems;
};

} // namespace qd
