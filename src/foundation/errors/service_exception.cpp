/*
 * Builds the texts of the configuration and data exceptions. Each type in CommonServiceException
 * composes a description of what failed and a suggestion of what to check, and hands both to the
 * ServiceException constructor, which stores them separately and joined. The card rarity exception
 * stands apart and derives straight from runtime_error.
 */
#include "foundation/errors/service_exception.h"

namespace qd {

ServiceException::ServiceException(std::string description, std::string suggestion)
    : runtime_error(description + ". " + suggestion), _description(std::move(description)),
      _suggestion(std::move(suggestion)) {}

namespace CommonServiceException {

// Without a property name only the general sentence remains; with "price" the text also says that
// the required property "price" is invalid or missing.
InvalidCatalogItemData::InvalidCatalogItemData(const std::optional<std::string>& invalidProperty)
    : ServiceException(
          "There is invalid or no value at all set for CatalogItem's CustomData." +
              (invalidProperty ? "  Required property \"" + *invalidProperty + "\" is invalid or missing" : ""),
          "Make sure everything is properly set on PlayFab") {}

// Key "level", from "string" into "int", reads "Failed to parse value under key level from string
// into int".
ParsingError::ParsingError(const std::string& key, const std::string& fromDataType, const std::string& toDataType)
    : ServiceException("Failed to parse value under key " + key + " from " + fromDataType + " into " + toDataType,
                       "Make sure data is in valid format on PlayFab") {}

UnavailableCardConfiguration::UnavailableCardConfiguration(const std::string& unableToFindBy)
    : ServiceException("Failed to load card configuration under PlayFab Id " + unableToFindBy +
                           " from CardConfigurations",
                       "Make sure the GameCard " + unableToFindBy +
                           " has a configuration asset created for it and added to the CardConfigurations asset") {}

UnavailableCatalogItem::UnavailableCatalogItem(const std::string& catalogItemPlayFabId)
    : ServiceException("Failed to load CatalogItem " + catalogItemPlayFabId + " from CatalogModel",
                       "Make sure CatalogModel was properly configured before trying to access it's values") {}

// Takes no argument, so the text cannot tell which country code was looked up.
UnavailableCountryConfig::UnavailableCountryConfig()
    : ServiceException("Failed to load CountyConfig from CountryConfigsModel",
                       "Make sure that input country code has corresponding CountryConfig in CountryConfigsModel") {}

UnavailableLevelRequirements::UnavailableLevelRequirements(const std::string& reason)
    : ServiceException("Failed to load LevelRequirements. Reason: " + reason,
                       "Make sure the LevelRequirementsConfiguration is properly set up") {}

UnavailableUnlockingConfig::UnavailableUnlockingConfig(const std::string& unlockingConfigId)
    : ServiceException("Failed to load UnlockingConfig under id " + unlockingConfigId + " from UnlockingConfigsModel",
                       "Make sure the UnlockingConfig with id " + unlockingConfigId +
                           "  is added to UnlockingConfigsModel") {}

} // namespace CommonServiceException

// what() holds the description alone here; whoever reports the error has to ask for Suggestion()
// separately.
InvalidStringCardRarityForMultiplier::InvalidStringCardRarityForMultiplier(const std::string& cardRarityString)
    : runtime_error("Invalid string card rarity \"" + cardRarityString + "\" in StoreCardsConfig ") {}

std::string InvalidStringCardRarityForMultiplier::Suggestion() const {
    // The rarities are listed as plain text, so a change to the accepted names has to be repeated
    // here by hand.
    return "Make sure there is no typos in string CardRarity in both remote or local StoreCardsConfig. "
           "Valid values are Brown, Green, Silver, Gold, Diamond";
}

} // namespace qd
