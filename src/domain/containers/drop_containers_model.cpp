#include "domain/containers/drop_containers_model.h"

namespace qd {

std::vector<DropContainerPtr> DropContainersModel::AllDropContainers() const {
    std::vector<DropContainerPtr> all(LockAbleContainers.Value().begin(), LockAbleContainers.Value().end());
    std::ranges::copy(OpenReadyContainers.Value(), std::back_inserter(all));
    return all;
}

DropContainerPtr DropContainersModel::GetDropContainer(std::string_view playFabId) const {
    const auto all = AllDropContainers();
    const auto found = std::ranges::find(all, playFabId, &DropContainer::PlayFabId);
    return found == all.end() ? nullptr : *found;
}

void DropContainersModel::AddOpenReadyContainers(const std::vector<OpenReadyContainerPtr>& containers) {
    std::ranges::copy(containers, std::back_inserter(OpenReadyContainers.EditSilently()));
    OpenReadyContainers.Notify();
}

} // namespace qd
