#pragma once

#include "domain/containers/drop.h"
#include "domain/containers/drop_containers_model.h"
#include "services/service_result.h"

namespace qd {

class DropContainerCreatorService;
class InventoryService;
class IPlayerBackendClient;
class LocalResourcesResolverService;
class PlayerStatistics;
struct EntityCreatingServicePreconditions;
struct InventoryModel;
struct TeamsModel;

/// Keeps `DropContainersModel` equal to the inventory, and unlocks and opens containers. Every failure is logged here.
class DropContainerService : public Owner {
public:
    DropContainerService(DropContainersModel& containers, InventoryModel& inventoryModel, PlayerStatistics& statistics,
                         EntityCreatingServicePreconditions& preconditions, InventoryService& inventory,
                         DropContainerCreatorService& creator, LocalResourcesResolverService& resources,
                         ITimeProvider& time, IHostedBackend& hosted, IPlayerBackendClient& backend, TeamsModel& teams);

    void Initialize();

    /// The instance id of the first container that is unlocking now.
    std::optional<std::string> CurrentlyUnlockingDropContainerId() const;

    /// These two change nothing here: the new time shows after an inventory refresh.
    ServiceTask<> StartUnlockingDropContainer(LockableContainerPtr container);
    ServiceTask<> UpdateUnlockTime(std::string instanceId, DateTime unlockTime);

    /// These two add the dropped cards to the inventory, but leave the dropped currencies to the caller.
    ServiceTask<Drop> OpenUnlockedDropContainer(DropContainerPtr container);
    ServiceTask<Drop> InstantlyUnlockDropContainerForCurrency(LockableContainerPtr container);

private:
    void CreateContainers(const std::vector<ItemInstance>& items);
    /// Counts the opening, logs `success`, then applies the drop.
    void ApplyOpening(const DropContainer& container, const Drop& drop, std::string_view success);

    DropContainersModel& _containers;
    InventoryModel& _inventoryModel;
    PlayerStatistics& _statistics;
    EntityCreatingServicePreconditions& _preconditions;
    InventoryService& _inventory;
    DropContainerCreatorService& _creator;
    LocalResourcesResolverService& _resources;
    ITimeProvider& _time;
    IHostedBackend& _hosted;
    IPlayerBackendClient& _backend;
    TeamsModel& _teams;
};

} // namespace qd
