/*
 * Keeps a list of offers, each joining a configuration to its store product and its current state.
 * A history update rebuilds that list and is the only path that changes which products are on
 * sale; game events, statistics and expiries just recompute the states in place. Starts, expiries
 * and purchases are passed to the service to be recorded. `Initialize` waits for the preconditions
 * first, because the configurations and products are read from them without a further check.
 */
#include "services/offers/private_offers_controller.h"

#include "domain/player/player_model.h"
#include "foundation/time/time_provider.h"
#include "services/offers/private_offers_service.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("PrivateOffers");

/// Testers get the offers of every environment, and each later change to them.
bool IsForTesters(EnvironmentPurpose purpose) {
    return purpose == EnvironmentPurpose::Staging || purpose == EnvironmentPurpose::QA;
}

// False for an offer whose state cannot be told, so such an offer neither starts nor stays on
// sale.
bool IsIn(const auto& offer, PrivateOfferPhase phase) {
    return offer.OfferState && offer.OfferState->Phase == phase;
}

} // namespace

PrivateOffersController::PrivateOffersController(PrivateOffersModel& model,
                                                 const PrivateOffersPreconditions& preconditions,
                                                 PrivateOffersService& service, StoreModel& store,
                                                 const PlayerModel& player, const PlayerStatistics& statistics,
                                                 const QDEventsModel& events, const EnvironmentPurpose& purpose,
                                                 ITimeProvider& time)
    : _model(model), _preconditions(preconditions), _service(service), _store(store), _player(player),
      _statistics(statistics), _events(events), _purpose(purpose), _time(time) {}

Task<> PrivateOffersController::Initialize() {
    co_await _preconditions.AllSatisfy().Wait(*this);
    Log.Info("All preconditions satisfied.");
    TakeConfigs();
    // The state is judged when the delayed event is handled, so changes made during those five
    // seconds still count.
    _events.NewEvent.Delay(5s).Subscribe(*this, &PrivateOffersController::OnGameEvent);
    _store.RequestStoreOfferUpdate.Subscribe(*this, [this] {
        Log.Info("StoreProduct expired...");
        // States come first, since the expiry times are derived from them. The other handlers keep
        // the same order.
        RecomputeStates();
        UpdateExpiryTimes();
        LogOffers();
    });
    _model.RequestPrivateOffersStateUpdate.Subscribe(*this, [this] {
        RecomputeStates();
        UpdateExpiryTimes();
    });
    _statistics.PlayerStatisticUpdated.Subscribe(*this, [this] {
        Log.Info("PlayerStats updated...");
        RecomputeStates();
        UpdateExpiryTimes();
        LogOffers();
    });
    // Lets only a history that is present through, which the state rules rely on when they
    // dereference it. Several changes in quick succession lead to one rebuild.
    _player.PrivateOffersHistory.WhereTrue().Debounce(200ms).Subscribe(*this,
                                                                       &PrivateOffersController::OnHistoryUpdated);
    _store.PurchaseCompleted.Subscribe(*this, &PrivateOffersController::OnPurchaseCompleted);
}

void PrivateOffersController::TakeConfigs() {
    _configs = _preconditions.FetchedPrivateOffersRemoteConfig.Value()->PrivateOffersConfigs;
    if (IsForTesters(_purpose)) return;
    // Production drops products with ".dev." in their id, and the other environments that get this
    // far drop those with ".prod.". An id with neither marker stays in both cases.
    const std::string_view foreign = _purpose == EnvironmentPurpose::Production ? ".dev." : ".prod.";
    std::erase_if(_configs,
                  [&](const PrivateOfferConfig& offer) { return offer.CatalogItemPlayFabId.contains(foreign); });
}

void PrivateOffersController::OnGameEvent(QDEvent event) {
    Log.Info("EventTrigger received {}...", event);
    // An offer may have become due merely by time passing, so the stored states are brought up to
    // date before they are compared.
    RecomputeStates();
    UpdateExpiryTimes();
    for (const PrivateOffer& offer : _offers) {
        // The loop goes on after a match, so one event can start several offers.
        if (!IsIn(offer, PrivateOfferPhase::WaitingForTrigger) || offer.EventTrigger != event) continue;
        _offerLoggingAllowed = false;
        const DateTime now = _time.UtcNow();
        // Set by hand because the stored state is still `WaitingForTrigger`, which
        // `UpdateExpiryTimes` skips. The same `now` goes to the service, so the shown end fits the
        // recorded start: 90 minutes from 12:00 end at 13:30.
        offer.StoreProduct->ExpirationDateTime = offer.PrivateOfferConfig.EndsAt(now);
        _service.ActivatePrivateOffer(offer, now);
        _store.RequestGenericStoreProductDetail.Execute(offer.StoreProduct);
    }
    LogOffers();
}

void PrivateOffersController::OnHistoryUpdated() {
    Log.Info("PrivateOffersHistory updated. Creating PrivateOffers...");
    if (IsForTesters(_purpose)) TakeConfigs();
    // Must precede the rebuild, which can switch logging off again when it finds an offer that has
    // just run out.
    _offerLoggingAllowed = true;
    _offers.clear();
    for (const PrivateOfferConfig& config : _configs)
        if (auto offer = CreateOffer(config)) _offers.push_back(std::move(*offer));
    // Done before the store is updated, so that products go on sale with their end time already
    // set.
    UpdateExpiryTimes();
    LogOffers();
    UpdateStore();
}

void PrivateOffersController::LogOffers() const {
    if (!_offerLoggingAllowed) return;
    std::string summary = "Private Offers: \n";
    for (const PrivateOffer& offer : _offers)
        // A state that can no longer be told (another history, before the rebuild) is logged as such: none would crash.
        summary +=
            fmt::format("PrivateOffer: {}, Product: {}. State: {} \n", offer.PrivateOfferId(),
                        offer.StoreProduct->PlayFabId, offer.OfferState ? offer.OfferState->Description() : "None");
    Log.Info(summary);
}

void PrivateOffersController::OnPurchaseCompleted(const PurchaseResult& result) {
    // Any other kind of purchase result, failures included, is ignored.
    const auto* const purchase = std::get_if<SuccessfulGenericStoreProductPurchase>(&result);
    if (!purchase) return;
    const auto offer = std::ranges::find(_offers, purchase->StoreProduct->PlayFabId,
                                         [](const PrivateOffer& each) { return each.StoreProduct->PlayFabId; });
    if (offer != _offers.end()) _service.RecordPrivateOfferPurchase(*offer);
}

// Gives nothing, after logging why, for an unknown event, a state that cannot be told or a missing
// product. The rebuild then leaves out this offer alone and goes on with the rest.
std::optional<PrivateOffer> PrivateOffersController::CreateOffer(const PrivateOfferConfig& config) {
    const auto trigger = QDEventExtensions::FromString(config.EventTrigger);
    if (!trigger) {
        Log.Error("Invalid event for PrivateOffer {}. Event: {}", config.PrivateOfferId, config.EventTrigger);
        return std::nullopt;
    }
    const auto state = CreatePrivateOfferState(config);
    if (!state) {
        Log.Error("Unable to create PrivateOffer.State for PrivateOffer {}.", config.PrivateOfferId);
        return std::nullopt;
    }
    const auto& products = *_preconditions.PrivateOffersStoreProducts.Value();
    const auto product = std::ranges::find(products, config.CatalogItemPlayFabId, &StoreProduct::PlayFabId);
    if (product == products.end()) {
        Log.Error("Unable to find associated StoreProduct {}, for PrivateOffer {}.", config.CatalogItemPlayFabId,
                  config.PrivateOfferId);
        return std::nullopt;
    }
    return PrivateOffer{config, *state, *product, *trigger};
}

std::optional<PrivateOfferState> PrivateOffersController::CreatePrivateOfferState(const PrivateOfferConfig& config) {
    // The rules hold references and a fixed time, so they are built anew for each call and not
    // kept.
    const PrivateOfferRules rules{_configs, *_player.PrivateOffersHistory.Value(), _statistics, _time.UtcNow()};
    const auto state = rules.DeriveState(config);
    // Passed on without the history saying so: its time ran out just now.
    if (state && state->Phase == PrivateOfferPhase::PassedOn && !rules.PassedAt(config.PrivateOfferId)) {
        _offerLoggingAllowed = false;
        _service.DeactivatePrivateOffer(config.PrivateOfferId, state->Since);
    }
    return state;
}

// An offer whose state comes back empty stays in the list, and a later recomputation can give it a
// state again.
void PrivateOffersController::RecomputeStates() {
    Log.Info("Recomputing state of private offers...");
    for (PrivateOffer& offer : _offers) offer.OfferState = CreatePrivateOfferState(offer.PrivateOfferConfig);
}

void PrivateOffersController::UpdateExpiryTimes() {
    for (const PrivateOffer& offer : _offers)
        if (IsIn(offer, PrivateOfferPhase::InProgress))
            offer.StoreProduct->ExpirationDateTime = offer.PrivateOfferConfig.EndsAt(offer.OfferState->Since);
}

// Given a plain product G and an offer's product P, the list becomes G while the offer waits and
// G, P while it is in progress.
void PrivateOffersController::UpdateStore() {
    StoreProducts products = _store.RealMoneyStoreProducts.Value();
    // Out go the products of offers that are not in progress; those of no offer stay.
    std::erase_if(products, [this](const StoreProductPtr& product) {
        return std::ranges::any_of(_offers, [&](const PrivateOffer& offer) {
            return offer.StoreProduct->PlayFabId == product->PlayFabId && !IsIn(offer, PrivateOfferPhase::InProgress);
        });
    });
    // A product that is already listed keeps its place and is not added twice.
    for (const PrivateOffer& offer : _offers)
        if (IsIn(offer, PrivateOfferPhase::InProgress) &&
            std::ranges::count(products, StoreProductPtr(offer.StoreProduct)) == 0)
            products.push_back(offer.StoreProduct);
    _store.RealMoneyStoreProducts.ForceSet(std::move(products));
}

} // namespace qd
