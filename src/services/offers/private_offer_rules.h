#pragma once

#include "domain/player/game_events.h"
#include "domain/player/player_data.h"
#include "services/offers/private_offers_config.h"
#include "services/store/store_product.h"

namespace qd {

enum class PrivateOfferPhase {
    WaitingForPassedOfferPreconditions,
    WaitingForPlayerStatsPreconditions,
    WaitingForTrigger,
    InProgress,
    PassedOn,
    OfferAlreadyPurchased,
    GroupAlreadyPurchased
};

struct PrivateOfferState {
    PrivateOfferPhase Phase;
    /// When an offer in progress began, or a passed one ended.
    DateTime Since{};

    std::string Description() const;
};

/// A configured offer as it stands for the player, with the store's product that it sells.
struct PrivateOffer {
    qd::PrivateOfferConfig PrivateOfferConfig;
    /// None once the rules can no longer tell it.
    std::optional<PrivateOfferState> OfferState;
    GenericStoreProductPtr StoreProduct;
    QDEvent EventTrigger;

    const std::string& PrivateOfferId() const { return PrivateOfferConfig.PrivateOfferId; }
};

/// Derives an offer's state from what is known at one moment.
struct PrivateOfferRules {
    const std::vector<PrivateOfferConfig>& Offers;
    const PrivateOffersHistory& History;
    const PlayerStatistics& Statistics;
    DateTime Now;

    /// Logs an error and gives nothing for an offer that names an unknown statistic.
    std::optional<PrivateOfferState> DeriveState(const PrivateOfferConfig& offer) const;
    /// When the history says that the offer was passed on.
    std::optional<DateTime> PassedAt(const std::string& offerId) const;

private:
    bool IsPurchased(const PrivateOfferConfig& offer) const;
    bool IsGroupPurchased(const std::string& groupId) const;
    bool Holds(const PassedOfferPrecondition& precondition) const;
};

} // namespace qd
