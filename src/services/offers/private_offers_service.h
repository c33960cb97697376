#pragma once

#include "services/offers/private_offer_rules.h"
#include "services/service_result.h"

namespace qd {

class IAnalytics;
struct PlayerModel;
struct PrivateOffersHistory;

/// Writes the offers' history. Each change is made at once, and published when the backend has stored it.
class PrivateOffersService : public Owner {
public:
    PrivateOffersService(PlayerModel& player, IAnalytics& analytics, IHostedBackend& backend)
        : _player(player), _analytics(analytics), _backend(backend) {}

    ServiceTask<> ActivatePrivateOffer(PrivateOffer offer, DateTime activation);
    ServiceTask<> DeactivatePrivateOffer(std::string offerId, DateTime passedAt);
    ServiceTask<> RecordPrivateOfferPurchase(PrivateOffer offer);
    /// Stores the history, as it is when the call is made, then publishes the player's history again.
    ServiceTask<> UpdateUserData(PrivateOffersHistory history);

private:
    PrivateOffersHistory& History();
    void RemoveInProgress(const std::string& offerId);
    ServiceTask<> UploadHistory(PrivateOffersHistory history);

    PlayerModel& _player;
    IAnalytics& _analytics;
    IHostedBackend& _backend;
};

} // namespace qd
