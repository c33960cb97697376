#include "services/offers/private_offers_service.h"

#include "domain/player/player_model.h"
#include "foundation/analytics/analytics.h"
#include "services/player/player_data_creator.h"
#include "services/player/player_records.h"

namespace qd {
namespace {
const Logger Log = Logging::GetLog("PrivateOffers");
}

ServiceTask<> PrivateOffersService::ActivatePrivateOffer(PrivateOffer offer, DateTime activation) {
    Log.Info("Activating PrivateOffer {}", offer.PrivateOfferId());
    History().InProgressPrivateOffers.push_back({offer.PrivateOfferId(), activation});
    const auto result = co_await UploadHistory(History());
    if (!result) co_return result;
    const PrivateOfferConfig& config = offer.PrivateOfferConfig;
    _analytics.SendPrivateOfferTriggered(config.PrivateOfferId, config.CatalogItemPlayFabId, config.OfferLevel);
    _player.PrivateOffersHistory.Notify();
    co_return result;
}

ServiceTask<> PrivateOffersService::DeactivatePrivateOffer(std::string offerId, DateTime passedAt) {
    Log.Info("Deactivating PrivateOffer {}", offerId);
    History().PassedPrivateOffers.push_back({offerId, passedAt});
    RemoveInProgress(offerId);
    return UpdateUserData(History());
}

ServiceTask<> PrivateOffersService::RecordPrivateOfferPurchase(PrivateOffer offer) {
    Log.Info("Recording PrivateOffer purchase... {}", offer.PrivateOfferId());
    History().PurchasedPrivateOffers.push_back(offer.PrivateOfferId());
    RemoveInProgress(offer.PrivateOfferId());
    return UpdateUserData(History());
}

PrivateOffersHistory& PrivateOffersService::History() {
    return _player.PrivateOffersHistory.EditSilently().value();
}

void PrivateOffersService::RemoveInProgress(const std::string& offerId) {
    auto& running = History().InProgressPrivateOffers;
    const auto first = std::ranges::find(running, offerId, &InProgressPrivateOfferRecord::PrivateOfferId);
    if (first != running.end()) running.erase(first);
}

ServiceTask<> PrivateOffersService::UpdateUserData(PrivateOffersHistory history) {
    const auto result = co_await UploadHistory(std::move(history));
    if (result) _player.PrivateOffersHistory.Notify();
    co_return result;
}

ServiceTask<> PrivateOffersService::UploadHistory(PrivateOffersHistory history) {
    const auto result = co_await UpdatePlayerRecords(
        _backend, _player, {{PlayerDataCreator::PrivateOfferHistoryKey, ToJsonText(history)}});
    co_return LogOutcome(Log, result, "Successfully recorded PrivateOffersHistory to PlayFab",
                         "Failed to record PrivateOffersHistory to PlayFab. ");
}

} // namespace qd
