/*
 * Works out an offer's phase from the player's history, the statistics and one fixed moment. The
 * checks run in order of precedence and the first that applies decides: bought, group bought,
 * passed on, running, then the two kinds of preconditions. Nothing is written here, so recording
 * an expiry is left to the caller.
 */
#include "services/offers/private_offer_rules.h"

#include "foundation/logging/logger.h"

namespace qd {
namespace {
const Logger Log = Logging::GetLog("PrivateOffers");
}

using enum PrivateOfferPhase;

// Only these two phases carry a meaningful `Since`; the others are described by name alone.
std::string PrivateOfferState::Description() const {
    if (Phase == InProgress) return "InProgress From " + FormatDateTime(Since);
    if (Phase == PassedOn) return "Passed Since " + FormatDateTime(Since);
    return ToString(Phase);
}

std::optional<PrivateOfferState> PrivateOfferRules::DeriveState(const PrivateOfferConfig& offer) const {
    if (IsPurchased(offer)) return PrivateOfferState{OfferAlreadyPurchased};
    if (IsGroupPurchased(offer.PrivateOfferPurchaseGroupId)) return PrivateOfferState{GroupAlreadyPurchased};
    if (const auto passedAt = PassedAt(offer.PrivateOfferId)) return PrivateOfferState{PassedOn, *passedAt};

    // Comes before the preconditions, so an offer that has started keeps running even if they no
    // longer hold.
    const auto running = std::ranges::find(History.InProgressPrivateOffers, offer.PrivateOfferId,
                                           &InProgressPrivateOfferRecord::PrivateOfferId);
    if (running != History.InProgressPrivateOffers.end()) {
        // An offer of 60 minutes started at 12:00 still runs at exactly 13:00 and is passed just
        // after. `Since` becomes the moment of this check, not the end time.
        if (offer.EndsAt(running->ActivationDateTime) < Now) return PrivateOfferState{PassedOn, Now};
        return PrivateOfferState{InProgress, running->ActivationDateTime};
    }

    for (const auto& [name, required] : offer.PlayerStatPreconditions) {
        const auto value = Statistics.PlayerStatisticByString(name);
        if (!value) {
            Log.Error("Invalid player statistic for PrivateOffer {}. Player Stat name {}", offer.PrivateOfferId, name);
            return std::nullopt;
        }
        // Reaching the required value is enough: with 5 required, 4 waits and 5 goes on.
        if (*value < required) return PrivateOfferState{WaitingForPlayerStatsPreconditions};
    }

    // An offer without such preconditions is due at once, since `all_of` is true for an empty
    // list.
    const bool isDue = std::ranges::all_of(offer.OfferPreconditions, [this](const auto& each) { return Holds(each); });
    return PrivateOfferState{isDue ? WaitingForTrigger : WaitingForPassedOfferPreconditions};
}

bool PrivateOfferRules::IsPurchased(const PrivateOfferConfig& offer) const {
    return std::ranges::count(History.PurchasedPrivateOffers, offer.PrivateOfferId) > 0;
}

// An empty group id never matches; otherwise buying one ungrouped offer would close all the other
// ungrouped ones.
bool PrivateOfferRules::IsGroupPurchased(const std::string& groupId) const {
    // A bought offer stands for the group of the first configuration with its id.
    return !groupId.empty() && std::ranges::any_of(History.PurchasedPrivateOffers, [&](const std::string& bought) {
        const auto offer = std::ranges::find(Offers, bought, &PrivateOfferConfig::PrivateOfferId);
        return offer != Offers.end() && offer->PrivateOfferPurchaseGroupId == groupId;
    });
}

std::optional<DateTime> PrivateOfferRules::PassedAt(const std::string& offerId) const {
    const auto passed =
        std::ranges::find(History.PassedPrivateOffers, offerId, &PassedPrivateOfferRecord::PrivateOfferId);
    if (passed == History.PassedPrivateOffers.end()) return std::nullopt;
    return passed->PassDateTime;
}

// The window's end is included: passed at 10:00 with 30 minutes, this holds from 10:30 on. It does
// not hold while the other offer has not been passed on.
bool PrivateOfferRules::Holds(const PassedOfferPrecondition& precondition) const {
    const auto passedAt = PassedAt(precondition.PassedOfferId);
    return passedAt && *passedAt + std::chrono::minutes(precondition.TimeWindowInMinutes) <= Now;
}

} // namespace qd
