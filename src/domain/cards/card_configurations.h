#pragma once

#include <string_view>

#include "domain/cards/card_configuration.h"

namespace qd {

struct CountryConfig {
    std::string CountryCode;
    std::string FullCountryName;
    std::string FlagImageAddress;

    void MapJson(JsonMap& map);
};

struct CountryConfigsModel {
    std::vector<CountryConfig> Countries;

    /// Logs an error and gives null for an unknown code.
    const CountryConfig* GetConfigByCountryCode(std::string_view countryCode) const;
};

/// Every card that exists. A lookup of an unknown id logs an error and gives null; one that finds a card of the
/// other kind gives null silently.
struct CardConfigurations {
    qd::CountryConfigsModel CountryConfigsModel;
    std::vector<StrikerCardConfiguration> Strikers;
    std::vector<KeeperCardConfiguration> Keepers;

    /// The shipped catalogue.
    static CardConfigurations Load();

    /// The strikers, then the keepers.
    std::vector<const GameCardConfiguration*> AllGameCardConfigurations() const;

    const GameCardConfiguration* GameCardConfigurationByPlayFabId(std::string_view playFabId) const;
    const GameCardConfiguration* GameCardConfigurationByCardId(int cardId) const;
    const StrikerCardConfiguration* StrikerCardConfigurationByPlayFabId(std::string_view playFabId) const;
    const StrikerCardConfiguration* StrikerCardConfigurationByCardId(int cardId) const;
    const KeeperCardConfiguration* KeeperCardConfigurationByPlayFabId(std::string_view playFabId) const;
    const KeeperCardConfiguration* KeeperCardConfigurationByCardId(int cardId) const;

    /// Logs each card whose country is not in the table.
    void VerifyCountryCodes() const;

    void MapJson(JsonMap& map);
};

} // namespace qd
