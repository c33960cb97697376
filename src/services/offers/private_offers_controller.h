#pragma once

#include "domain/player/game_events.h"
#include "foundation/records/enums.h"
#include "services/offers/private_offer_rules.h"
#include "services/offers/private_offers_model.h"
#include "services/store/store_model.h"

namespace qd {

class ITimeProvider;
class PrivateOffersService;
struct PlayerModel;

/// Starts time-limited offers at their game event, and keeps those in progress on sale in the real-money store.
class PrivateOffersController : public Owner {
public:
    PrivateOffersController(PrivateOffersModel& model, const PrivateOffersPreconditions& preconditions,
                            PrivateOffersService& service, StoreModel& store, const PlayerModel& player,
                            const PlayerStatistics& statistics, const QDEventsModel& events,
                            const EnvironmentPurpose& purpose, ITimeProvider& time);

    Task<> Initialize();

    /// The state rule; an offer that has run out is recorded as passed, and is passed from now on.
    std::optional<PrivateOfferState> CreatePrivateOfferState(const PrivateOfferConfig& config);

private:
    void TakeConfigs();
    void OnGameEvent(QDEvent event);
    void OnHistoryUpdated();
    void OnPurchaseCompleted(const PurchaseResult& result);
    std::optional<PrivateOffer> CreateOffer(const PrivateOfferConfig& config);
    void RecomputeStates();
    void UpdateExpiryTimes();
    void LogOffers() const;
    void UpdateStore();

    PrivateOffersModel& _model;
    const PrivateOffersPreconditions& _preconditions;
    PrivateOffersService& _service;
    StoreModel& _store;
    const PlayerModel& _player;
    const PlayerStatistics& _statistics;
    const QDEventsModel& _events;
    const EnvironmentPurpose _purpose;
    ITimeProvider& _time;
    std::vector<PrivateOfferConfig> _configs;
    std::vector<PrivateOffer> _offers;
    /// Once a history update, until an offer starts or runs out.
    bool _offerLoggingAllowed = true;
};

} // namespace qd
