/*
 * Binds the offer settings to the JSON keys of the remote configuration, from the outer list down
 * to each offer's preconditions.
 */
#include "services/offers/private_offers_config.h"

#include "platform/runtime/json.h"

namespace qd {

void PassedOfferPrecondition::MapJson(JsonMap& map) {
    map.Required("passedOfferId", PassedOfferId);
    map.Required("timeWindowInMinutes", TimeWindowInMinutes);
}

void PrivateOfferConfig::MapJson(JsonMap& map) {
    map.Required("privateOfferId", PrivateOfferId);
    map.Required("catalogItemPlayFabId", CatalogItemPlayFabId);
    map("offerLevel", OfferLevel);
    // The key orders its words differently from the field, so renaming one to match the other
    // would break the binding.
    map("privatePurchaseOfferGroupId", PrivateOfferPurchaseGroupId);
    map.Required("eventTrigger", EventTrigger);
    map.Required("offerDurationInMinutes", OfferDurationInMinutes);
    // Both precondition lists may be empty, which the rules treat as fulfilled.
    map("offerPreconditions", OfferPreconditions);
    map("playerStatPreconditions", PlayerStatPreconditions);
}

void PrivateOffersRemoteConfig::MapJson(JsonMap& map) {
    map.Required("privateOffers", PrivateOffersConfigs);
}

} // namespace qd
