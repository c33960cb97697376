/*
 * Turns flags, pointers and other gates into streams that fire once everything a consumer needs is
 * there. Whoever produces a condition sets the gate's public property, and the consumer subscribes
 * to `AllSatisfy`. Two gates take in the stream of another, so that inventory waits for the
 * catalog and teams wait for player data.
 */
#pragma once

#include "platform/runtime/property.h"
#include "platform/services/hosted/hosted_records.h"

/// Readiness gates. `AllSatisfy` gives only true values, and one at once to whoever subscribes to an open gate.
/// Gates never close again.
namespace qd {

// The gates hold only pointers to these, so declarations are enough here.
struct AdsConfig;
struct FeedbackPopupConfig;

/// True whenever the latest values of all the conditions are.
template <class... Conditions>
Observable<bool> AllOf(const Observable<Conditions>&... conditions) {
    // Each value is read as a bool, so a pointer counts as met when it is not null. With true and
    // null the result is false, which `WhereTrue` drops.
    return CombineLatest(conditions...)
        .Select([](const Conditions&... values) { return (static_cast<bool>(values) && ...); })
        .WhereTrue();
}

struct EntityCreatingServicePreconditions {
    Property<bool> CatalogItemsFetched;

    Observable<bool> AllSatisfy() const { return AllOf(CatalogItemsFetched); }
};

struct PlayerDataUsingPreconditions {
    Property<bool> PlayerDataFetchedFromPlayFab;

    Observable<bool> AllSatisfy() const { return AllOf(PlayerDataFetchedFromPlayFab); }
};

struct AdsPreconditions {
    Property<const qd::AdsConfig*> AdsConfig;

    Observable<bool> AllSatisfy() const { return AllOf(AdsConfig); }
};

struct FeedbackPopupPreconditions {
    Property<const qd::FeedbackPopupConfig*> FeedbackPopupConfig;

    Observable<bool> AllSatisfy() const { return AllOf(FeedbackPopupConfig); }
};

class InventoryServicePreconditions {
public:
    explicit InventoryServicePreconditions(const EntityCreatingServicePreconditions& catalog) : _catalog(catalog) {}

    Property<LoginResultPtr> PlayFabLoginResult;
    Property<bool> DynamicUnlockingConfigsProcessed;

    Observable<bool> AllSatisfy() const {
        // The catalog's stream never gives false: until that gate opens, the combination lacks a
        // third value and stays silent.
        return AllOf(PlayFabLoginResult, DynamicUnlockingConfigsProcessed, _catalog.AllSatisfy());
    }

private:
    // Held by reference, so the catalog's gate must outlive this one.
    const EntityCreatingServicePreconditions& _catalog;
};

class TeamServicePreconditions {
public:
    explicit TeamServicePreconditions(const PlayerDataUsingPreconditions& playerData) : _playerData(playerData) {}

    Property<bool> GameCardsCreated;

    Observable<bool> AllSatisfy() const { return AllOf(_playerData.AllSatisfy(), GameCardsCreated); }

private:
    const PlayerDataUsingPreconditions& _playerData;
};

} // namespace qd
