/*
 * Declares the store's errors as types of their own, so that code can catch one kind or treat them
 * together as ServiceException.
 */
#pragma once

#include "foundation/errors/service_exception.h"

namespace qd::StoreException {

struct InvalidCurrencyCode : ServiceException {
    explicit InvalidCurrencyCode(const std::string& currencyCode);
};

struct InvalidStoreItemData : ServiceException {
    // Leave the property out when the custom data is missing altogether; name it when one key is
    // at fault.
    explicit InvalidStoreItemData(const std::optional<std::string>& invalidProperty = std::nullopt);
};

struct NoPriceSetForSpecificCurrency : ServiceException {
    NoPriceSetForSpecificCurrency(const std::string& productPlayFabId, const std::string& currencyKey);
};

struct NoCurrencySetForProduct : ServiceException {
    NoCurrencySetForProduct();
};

struct UnavailableStoreCategoryConfiguration : ServiceException {
    explicit UnavailableStoreCategoryConfiguration(const std::string& configurationId);
};

} // namespace qd::StoreException
