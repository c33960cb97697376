#include "services/packs/drop_container_service.h"

#include "domain/backend/backend_clients.h"
#include "domain/player/player_statistics.h"
#include "domain/preconditions/preconditions.h"
#include "domain/teams/teams_model.h"
#include "foundation/time/time_provider.h"
#include "services/inventory/inventory_service.h"
#include "services/inventory/local_resources_resolver_service.h"
#include "services/packs/drop_container_creator_service.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("DropContainer");

struct UnlockParameters {
    std::string ItemInstanceId;
    DateTime UnlockDateTime;

    void MapJson(JsonMap& map) {
        map("ItemInstanceId", ItemInstanceId);
        map.StoredDate("UnlockDateTime", UnlockDateTime);
    }
};

std::string Describe(const DropContainer& container) {
    return fmt::format("Item: {}, instance: {}", container.PlayFabId, container.InstanceId);
}

template <class Kind>
std::vector<std::shared_ptr<Kind>> OfKind(const std::vector<DropContainerPtr>& containers) {
    std::vector<std::shared_ptr<Kind>> matching;
    for (const DropContainerPtr& container : containers)
        if (auto match = std::dynamic_pointer_cast<Kind>(container)) matching.push_back(std::move(match));
    return matching;
}

} // namespace

DropContainerService::DropContainerService(DropContainersModel& containers, InventoryModel& inventoryModel,
                                           PlayerStatistics& statistics,
                                           EntityCreatingServicePreconditions& preconditions,
                                           InventoryService& inventory, DropContainerCreatorService& creator,
                                           LocalResourcesResolverService& resources, ITimeProvider& time,
                                           IHostedBackend& hosted, IPlayerBackendClient& backend, TeamsModel& teams)
    : _containers(containers), _inventoryModel(inventoryModel), _statistics(statistics), _preconditions(preconditions),
      _inventory(inventory), _creator(creator), _resources(resources), _time(time), _hosted(hosted), _backend(backend),
      _teams(teams) {
    Log.Info("DropContainer service initialised.");
}

void DropContainerService::Initialize() {
    _preconditions.AllSatisfy().First().Subscribe(
        *this, [this] { _inventoryModel.DropContainers.Subscribe(*this, &DropContainerService::CreateContainers); });
}

// Asked of the clock now: taken when the list last changed, it kept naming a container whose unlock had ended.
std::optional<std::string> DropContainerService::CurrentlyUnlockingDropContainerId() const {
    for (const LockableContainerPtr& container : _containers.Lockable())
        if (container->DropContainerState() == LockableContainer::State::Unlocking) return container->InstanceId;
    return std::nullopt;
}

ServiceTask<> DropContainerService::StartUnlockingDropContainer(LockableContainerPtr container) {
    const std::string name = Describe(*container);
    Log.Info("Start unlocking locked drop container... {}", name);
    const UnlockParameters parameters{container->InstanceId,
                                      AddSeconds(_time.UtcNow(), container->UnlockingConfig.SecondsToUnlock)};
    const auto result = co_await _hosted.ExecuteCloudFunction("StartUnlockingChest", ToJsonText(parameters));
    co_return LogOutcome(Log, result, "Start unlocking locked drop container successful. " + name,
                         "Start opening locked drop container failed. " + name + ". Reason: ");
}

ServiceTask<> DropContainerService::UpdateUnlockTime(std::string instanceId, DateTime unlockTime) {
    Log.Info("Start request for dropping unlock time... Drop container ItemInstance: {}, unlockTime: {}", instanceId,
             FormatDateTime(unlockTime));
    const auto result =
        co_await _hosted.ExecuteCloudFunction("UpdateUnlockTime", ToJsonText(UnlockParameters{instanceId, unlockTime}));
    co_return LogOutcome(Log, result, "Update drop container unlock time success. ItemInstance: " + instanceId,
                         "Update drop container unlock time failed. ItemInstance: " + instanceId + ", Reason: ");
}

ServiceTask<Drop> DropContainerService::OpenUnlockedDropContainer(DropContainerPtr container) {
    Log.Info("Opening drop container... {}", Describe(*container));
    const bool isStackable = std::dynamic_pointer_cast<OpenReadyContainer>(container) != nullptr;
    if (container->InstanceId.empty()) {
        co_await _inventory.RefreshPlayerInventory();
        const std::string playFabId = container->PlayFabId;
        container = _containers.GetDropContainer(playFabId);
        if (!container) {
            Log.Error("Requested dropContainer not found in inventory after refresh: {}", playFabId);
            co_return std::unexpected(QDError("Requested DropContainer not found in Inventory"));
        }
    }

    const std::string name = Describe(*container);
    const auto drop =
        co_await _backend.OpenDropContainer(container->PlayFabId, isStackable, container->InstanceId, std::nullopt);
    if (!drop)
        co_return LogFailure(Log, "Opening unlocked drop container failed. " + name + ". Reason ",
                             QDError(drop.error()));
    ApplyOpening(*container, *drop, "Opening unlocked drop container successful. " + name);
    _teams.RequestCurrentTeamPublish.Execute();
    co_return *drop;
}

ServiceTask<Drop> DropContainerService::InstantlyUnlockDropContainerForCurrency(LockableContainerPtr container) {
    const std::string name = Describe(*container);
    Log.Info("Instantly unlocking drop container for currency... {}", name);
    const int price = container->CurrentUnlockPrice.Value();
    const auto drop = co_await _backend.OpenDropContainer(container->PlayFabId, false, container->InstanceId, price);
    if (!drop)
        co_return LogFailure(
            Log, "Instant unlock of drop container for currency failed. " + name + ". Reason: ", QDError(drop.error()));
    ApplyOpening(*container, *drop, "Instant unlock of drop container for currency successful. " + name);
    _resources.ConsumeGems(price);
    _teams.RequestCurrentTeamPublish.Execute();
    co_return *drop;
}

void DropContainerService::CreateContainers(const std::vector<ItemInstance>& items) {
    std::vector<DropContainerPtr> containers;
    for (const ItemInstance& item : items)
        std::ranges::copy(_creator.CreateOwnedDropContainers(item), std::back_inserter(containers));
    _containers.LockAbleContainers.Set(OfKind<LockableContainer>(containers));
    _containers.OpenReadyContainers.Set(OfKind<OpenReadyContainer>(containers));
}

void DropContainerService::ApplyOpening(const DropContainer& container, const Drop& drop, std::string_view success) {
    _statistics.PacksOpened.Set(_statistics.PacksOpened.Value() + 1);
    Log.Info(success);
    _containers.DropContainerOpened.Execute();
    _resources.ConsumeDropContainer(container);
    _resources.UpdateGameCardsFromDrop(drop);
}

} // namespace qd
