#include "services/packs/drop_container_creator_service.h"

#include "domain/containers/catalog_model.h"
#include "domain/containers/unlocking_configs_model.h"
#include "domain/content/content_item_creator_service.h"
#include "foundation/errors/service_exception.h"
#include "foundation/logging/logger.h"
#include "platform/runtime/json.h"

namespace qd {
namespace {

const Logger Log = Logging::GetLog("Inventory");

struct DropContainerCatalogItemWithNoCustomData : ServiceException {
    DropContainerCatalogItemWithNoCustomData()
        : ServiceException("CatalogItem representing DropContainer needs to have custom data set in order to provide "
                           "DropContainer characteristics (rarity etc.)",
                           "Make sure CatalogItem representing DropContainer has properly set custom data.") {}
};

struct OpenReadyContainerNotStackable : ServiceException {
    OpenReadyContainerNotStackable()
        : ServiceException("CatalogItem representing OpenReady DropContainer is not stackable ",
                           "Make sure the CatalogItem is marked as stackable.") {}
};

struct RevealData {
    std::string DropRevealType;

    void MapJson(JsonMap& map) { map("dropRevealType", DropRevealType); }
};

struct ContainerData {
    std::vector<CustomDataContentItem> ContentItems;
    std::optional<std::string> UnlockingConfigId;
    std::string DropRevealType;
    int Tier = 0;
    bool OpenReady = false;

    void MapJson(JsonMap& map) {
        map("contentItems", ContentItems);
        map("unlockingConfigId", UnlockingConfigId);
        map.Required("dropRevealType", DropRevealType);
        map.Required("tier", Tier);
        map("openReady", OpenReady);
    }
};

std::optional<DateTime> UnlockTimeOf(const ItemInstance& item) {
    const auto stored = item.CustomData.find("unlockDateTime");
    if (stored == item.CustomData.end()) return std::nullopt;
    const auto time = ParseDateTime(stored->second);
    if (!time) throw std::runtime_error("Invalid unlockDateTime " + stored->second);
    return time;
}

} // namespace

/// What the catalog says about one kind of container.
struct DropContainerCreatorService::Kind {
    std::string PlayFabId;
    ContainerData Data;
    std::vector<ContentItem> Content;
    std::optional<DropRevealType> Reveal;
    bool IsStackable;

    void RequireStackable() const {
        if (!IsStackable) throw OpenReadyContainerNotStackable();
    }

    DropRevealType RequireReveal() const {
        if (!Reveal) throw CommonServiceException::InvalidCatalogItemData("DropRevealType");
        return *Reveal;
    }

    std::vector<OpenReadyContainerPtr> CreateStack(const std::string& instanceId, int quantity) const {
        if (!Data.OpenReady) {
            Log.Error("DropContainer without unlocking config must be set as OpenReady. PlayFabId {}", PlayFabId);
            return {};
        }
        RequireStackable();
        std::vector<OpenReadyContainerPtr> stack;
        for (int count = 0; count < quantity; ++count)
            stack.push_back(std::make_shared<OpenReadyContainer>(instanceId, PlayFabId, Content, *Reveal, Data.Tier));
        return stack;
    }
};

std::vector<DropContainerPtr> DropContainerCreatorService::CreateOwnedDropContainers(const ItemInstance& item) const {
    try {
        const Kind kind = ReadKind(item.ItemId);
        kind.RequireReveal();
        if (kind.Data.UnlockingConfigId) return CreateLockable(kind, item);
        const auto stack = kind.CreateStack(item.ItemInstanceId, item.RemainingUses.value_or(1));
        return {stack.begin(), stack.end()};
    } catch (const ServiceException& error) {
        Log.Error(
            "Unable to construct drop container instance from ItemInstance with PlayFabId {}, itemInstance: {}. {}",
            item.ItemId, item.ItemInstanceId, error.what());
    } catch (const std::exception& error) {
        Log.Error("Unable to create DropContainer from {}. {}. Make sure everything is properly setup on PlayFab",
                  item.ItemId, error.what());
    }
    return {};
}

std::vector<OpenReadyContainerPtr>
DropContainerCreatorService::CreateOpenReadyContainerLocally(const std::string& playFabId, int quantity) const {
    // Custom data that cannot be read is logged too, not raised: the purchase or reward behind the containers has
    // gone through and must not end the game, and the next inventory refresh brings them.
    try {
        const Kind kind = ReadKind(playFabId);
        kind.RequireStackable();
        kind.RequireReveal();
        return kind.CreateStack({}, quantity);
    } catch (const std::exception& error) {
        Log.Error("Unable to locally construct open ready container with PlayFabId {}, {}", playFabId, error.what());
        return {};
    }
}

std::optional<DropRevealType> DropContainerCreatorService::GetDropRevealTypeIfAny(const std::string& playFabId) const {
    const CatalogItem* const item = _catalog.FindByPlayFabId(playFabId);
    if (!item || item->CustomData.empty()) return std::nullopt;
    // Read without its tier: the purchase and reward screens ask of every item, and a coin bundle would end the game.
    return DropRevealTypeExtensions::FromString(FromJsonText<RevealData>(item->CustomData).DropRevealType);
}

std::optional<DropRevealType> DropContainerCreatorService::GetDropRevealTypeIfAny(const ItemInstance& item) const {
    return GetDropRevealTypeIfAny(item.ItemId);
}

DropContainerCreatorService::Kind DropContainerCreatorService::ReadKind(const std::string& playFabId) const {
    const CatalogItem* const item = _catalog.FindByPlayFabId(playFabId);
    if (!item || item->CustomData.empty()) throw DropContainerCatalogItemWithNoCustomData();
    const auto data = FromJsonText<ContainerData>(item->CustomData);
    return {playFabId, data, _contentItems.CreateFrom(data.ContentItems),
            DropRevealTypeExtensions::FromString(data.DropRevealType), item->IsStackable};
}

std::vector<DropContainerPtr> DropContainerCreatorService::CreateLockable(const Kind& kind,
                                                                          const ItemInstance& item) const {
    const auto config = _unlockingConfigs.GetUnlockingConfig(*kind.Data.UnlockingConfigId);
    if (!config) {
        Log.Error("Unable to create LockableContianer from {}", item.ItemId);
        return {};
    }
    return {std::make_shared<LockableContainer>(item.ItemInstanceId, item.ItemId, kind.Content, *kind.Reveal,
                                                UnlockTimeOf(item), *config, kind.Data.Tier, _time)};
}

} // namespace qd
