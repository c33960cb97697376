#pragma once

#include "domain/containers/drop_container.h"

namespace qd {

/// The player's containers; both lists are empty until the inventory has loaded.
struct DropContainersModel {
    static constexpr int LockableSlots = 4;

    Property<std::vector<LockableContainerPtr>> LockAbleContainers;
    Property<std::vector<OpenReadyContainerPtr>> OpenReadyContainers;
    Command<> DropContainerOpened;

    bool CanGetAnyMoreDropContainers() const { return std::ssize(LockAbleContainers.Value()) < LockableSlots; }
    /// The lockable ones first.
    std::vector<DropContainerPtr> AllDropContainers() const;
    /// The first of that kind, or null.
    DropContainerPtr GetDropContainer(std::string_view playFabId) const;
    void AddOpenReadyContainers(const std::vector<OpenReadyContainerPtr>& containers);
};

} // namespace qd
