#pragma once

#include "domain/containers/drop_container.h"

namespace qd {

class ContentItemCreatorService;
class UnlockingConfigsModel;
struct CatalogModel;
struct ItemInstance;

/// Builds containers from their catalog items. What cannot be built is logged, and gives an empty list.
class DropContainerCreatorService {
public:
    /// How the backend stores the time at which an unlocking container unlocks.
    static constexpr const char* UnlockDateTimeFormat = "yyyy-MM-dd HH:mm:ss";

    DropContainerCreatorService(const CatalogModel& catalog, const UnlockingConfigsModel& unlockingConfigs,
                                const ContentItemCreatorService& contentItems, ITimeProvider& time)
        : _catalog(catalog), _unlockingConfigs(unlockingConfigs), _contentItems(contentItems), _time(time) {}

    /// One lockable container, or a stack of open-ready ones that share the item's instance id.
    std::vector<DropContainerPtr> CreateOwnedDropContainers(const ItemInstance& item) const;
    /// Containers without an instance id, for a grant that the inventory has not reported yet.
    std::vector<OpenReadyContainerPtr> CreateOpenReadyContainerLocally(const std::string& playFabId,
                                                                       int quantity) const;
    /// Nothing for an item that is no container.
    std::optional<DropRevealType> GetDropRevealTypeIfAny(const std::string& playFabId) const;
    std::optional<DropRevealType> GetDropRevealTypeIfAny(const ItemInstance& item) const;

private:
    struct Kind;

    Kind ReadKind(const std::string& playFabId) const;
    std::vector<DropContainerPtr> CreateLockable(const Kind& kind, const ItemInstance& item) const;

    const CatalogModel& _catalog;
    const UnlockingConfigsModel& _unlockingConfigs;
    const ContentItemCreatorService& _contentItems;
    ITimeProvider& _time;
};

} // namespace qd
