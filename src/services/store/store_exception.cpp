/*
 * Builds the texts of the store's errors. Each constructor hands ServiceException two strings,
 * what went wrong and what to do about it, and the product creator logs both when custom data
 * cannot be read.
 */
#include "services/store/store_exception.h"

namespace qd::StoreException {

InvalidCurrencyCode::InvalidCurrencyCode(const std::string& currencyCode)
    : ServiceException("Trying to create Currency from invalid currency code " + currencyCode + ".",
                       "Make sure you are passing correct string currency dode.") {}

// Without a property the text speaks of the custom data as a whole. With "storeCategory" it goes
// on to say that this required property is invalid or missing.
InvalidStoreItemData::InvalidStoreItemData(const std::optional<std::string>& invalidProperty)
    : ServiceException(
          "There is invalid or no value at all set for StoreItems's CustomData." +
              (invalidProperty ? " Required property \"" + *invalidProperty + "\" is invalid or missing" : ""),
          "Make sure everything is properly set on PlayFab") {}

// PriceInVirtualCurrency passes the currency's backend code as the key, since the item's prices
// are listed under it.
NoPriceSetForSpecificCurrency::NoPriceSetForSpecificCurrency(const std::string& productPlayFabId,
                                                             const std::string& currencyKey)
    : ServiceException("No value found in VirtualCurrency dictionary under key " + currencyKey + " for StoreItem " +
                           productPlayFabId + ".",
                       "Make sure StoreItem  in Store on PlayFab has properly set price for currency: " + currencyKey) {
}

// Raised when an item's prices hold the code of no known currency, so there is no key to name.
NoCurrencySetForProduct::NoCurrencySetForProduct()
    : ServiceException("Not a single CurrencyCode key found in VirtualCurrency dictionary for StoreItem",
                       "Make sure StoreItem  in Store on PlayFab has properly set price") {}

UnavailableStoreCategoryConfiguration::UnavailableStoreCategoryConfiguration(const std::string& configurationId)
    : ServiceException("Failed to load StoreCategoryConfiguration under id " + configurationId +
                           " from scriptable object StoreCategoryConfigurations",
                       "Make sure the StoreCategoryConfiguration " + configurationId +
                           " has associated ScriptableObject created and it is added to StoreCategoryConfigurations "
                           "scriptable object.Make sure that string id of StoreCategory for product on Playfab is "
                           "also defined locally.") {}

} // namespace qd::StoreException
