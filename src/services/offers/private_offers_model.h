#pragma once

#include "domain/preconditions/preconditions.h"
#include "services/store/store_product.h"

namespace qd {

struct PrivateOffersRemoteConfig;

struct PrivateOffersModel {
    /// For when the game comes back from the background.
    Command<> RequestPrivateOffersStateUpdate;
};

struct PrivateOffersPreconditions {
    /// Only a remote value counts: the shipped default starts no offer.
    Property<const PrivateOffersRemoteConfig*> FetchedPrivateOffersRemoteConfig;
    /// The welcome bundles of the real-money store.
    Property<std::optional<std::vector<GenericStoreProductPtr>>> PrivateOffersStoreProducts;

    Observable<bool> AllSatisfy() const { return AllOf(FetchedPrivateOffersRemoteConfig, PrivateOffersStoreProducts); }
};

} // namespace qd
