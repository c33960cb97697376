#pragma once

#include "foundation/errors/service_exception.h"

namespace qd::StoreException {

struct InvalidCurrencyCode : ServiceException {
    explicit InvalidCurrencyCode(const std::string& currencyCode);
};

struct InvalidStoreItemData : ServiceException {
    explicit InvalidStoreItemData(const std::optional<std::string>& invalidProperty = std::nullopt);
};

struct NoCurrencySetForProduct : ServiceException {
    NoCurrencySetForProduct();
};

} // namespace qd::StoreException
