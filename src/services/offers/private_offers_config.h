#pragma once

#include "domain/player/player_statistics.h"

namespace qd {

/// Holds once that long has gone by since the other offer ran out unbought.
struct PassedOfferPrecondition {
    std::string PassedOfferId;
    int TimeWindowInMinutes = 0;

    void MapJson(JsonMap& map);
};

struct PrivateOfferConfig {
    std::string PrivateOfferId;
    /// The real-money product that it sells.
    std::string CatalogItemPlayFabId;
    int OfferLevel = 0;
    /// Buying one offer of a group closes the others; empty for none.
    std::string PrivateOfferPurchaseGroupId;
    /// The name of the `QDEvent` that starts it.
    std::string EventTrigger;
    int OfferDurationInMinutes = 0;
    std::vector<PassedOfferPrecondition> OfferPreconditions;
    std::vector<PlayerStatPrecondition> PlayerStatPreconditions;

    DateTime EndsAt(DateTime activation) const { return activation + std::chrono::minutes(OfferDurationInMinutes); }

    void MapJson(JsonMap& map);
};

struct PrivateOffersRemoteConfig {
    std::vector<PrivateOfferConfig> PrivateOffersConfigs;

    void MapJson(JsonMap& map);
};

} // namespace qd
