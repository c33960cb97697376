#pragma once

#include "domain/containers/drop_container.h"

namespace qd {

/// The player's containers; both lists are absent until the inventory has first loaded.
struct DropContainersModel {
    static constexpr int LockableSlots = 4;

    Property<std::optional<std::vector<LockableContainerPtr>>> LockAbleContainers;
    Property<std::optional<std::vector<OpenReadyContainerPtr>>> OpenReadyContainers;
    Command<> DropContainerOpened;

    /// The lists held, empty while absent.
    std::vector<LockableContainerPtr> Lockable() const {
        return LockAbleContainers.Value().value_or(std::vector<LockableContainerPtr>());
    }
    std::vector<OpenReadyContainerPtr> OpenReady() const {
        return OpenReadyContainers.Value().value_or(std::vector<OpenReadyContainerPtr>());
    }
    bool CanGetAnyMoreDropContainers() const { return std::ssize(Lockable()) < LockableSlots; }
    /// The lockable ones first.
    std::vector<DropContainerPtr> AllDropContainers() const;
    /// The first of that kind, or null.
    DropContainerPtr GetDropContainer(std::string_view playFabId) const;
    void AddOpenReadyContainers(const std::vector<OpenReadyContainerPtr>& containers);
};

} // namespace qd
