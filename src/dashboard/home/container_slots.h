#pragma once

#include "domain/containers/drop_containers_model.h"

namespace qd {

/// Which container lies in which slot of the home page. A container keeps its slot until it leaves the inventory.
class ContainerSlots {
public:
    using Slots = std::array<LockableContainerPtr, DropContainersModel::LockableSlots>;

    /// Gives the indices of the slots that took a new container.
    std::vector<int> Configure(const std::vector<LockableContainerPtr>& containers);

    /// Null for an empty slot.
    const Slots& Contents() const { return _slots; }

private:
    Slots _slots;
};

} // namespace qd
