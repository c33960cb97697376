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

private:
    PrivateOffersHistory& History();
    void RemoveInProgress(const std::string& offerId);
    /// Publishes the history once it is stored.
    ServiceTask<> UpdateUserData();
    ServiceTask<> UploadHistory();

    PlayerModel& _player;
    IAnalytics& _analytics;
    IHostedBackend& _backend;
};

} // namespace qd
