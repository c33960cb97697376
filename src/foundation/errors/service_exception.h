#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace qd {

/// Broken configuration or data: what went wrong, and what to check. `what()` is both, joined by ". ".
class ServiceException : public std::runtime_error {
public:
    const std::string& Description() const { return _description; }
    const std::string& Suggestion() const { return _suggestion; }

protected:
    ServiceException(std::string description, std::string suggestion);

private:
    std::string _description;
    std::string _suggestion;
};

namespace CommonServiceException {

struct InvalidCatalogItemData : ServiceException {
    explicit InvalidCatalogItemData(const std::optional<std::string>& invalidProperty = std::nullopt);
};

struct ParsingError : ServiceException {
    ParsingError(const std::string& key, const std::string& fromDataType, const std::string& toDataType);
};

struct UnavailableCardConfiguration : ServiceException {
    explicit UnavailableCardConfiguration(const std::string& unableToFindBy);
};

struct UnavailableCatalogItem : ServiceException {
    explicit UnavailableCatalogItem(const std::string& catalogItemPlayFabId);
};

struct UnavailableCountryConfig : ServiceException {
    UnavailableCountryConfig();
};

struct UnavailableLevelRequirements : ServiceException {
    explicit UnavailableLevelRequirements(const std::string& reason);
};

struct UnavailableUnlockingConfig : ServiceException {
    explicit UnavailableUnlockingConfig(const std::string& unlockingConfigId);
};

} // namespace CommonServiceException

/// Not a `ServiceException`, so that those who recover from one do not swallow it.
class InvalidStringCardRarityForMultiplier : public std::runtime_error {
public:
    explicit InvalidStringCardRarityForMultiplier(const std::string& cardRarityString);

    std::string Description() const { return what(); }
    std::string Suggestion() const;
};

} // namespace qd
