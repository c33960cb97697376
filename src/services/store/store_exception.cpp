#include "services/store/store_exception.h"

namespace qd::StoreException {

InvalidCurrencyCode::InvalidCurrencyCode(const std::string& currencyCode)
    : ServiceException("Trying to create Currency from invalid currency code " + currencyCode + ".",
                       "Make sure you are passing correct string currency dode.") {}

InvalidStoreItemData::InvalidStoreItemData(const std::optional<std::string>& invalidProperty)
    : ServiceException(
          "There is invalid or no value at all set for StoreItems's CustomData." +
              (invalidProperty ? " Required property \"" + *invalidProperty + "\" is invalid or missing" : ""),
          "Make sure everything is properly set on PlayFab") {}

NoCurrencySetForProduct::NoCurrencySetForProduct()
    : ServiceException("Not a single CurrencyCode key found in VirtualCurrency dictionary for StoreItem",
                       "Make sure StoreItem  in Store on PlayFab has properly set price") {}

} // namespace qd::StoreException
