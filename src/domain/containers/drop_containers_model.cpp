/*
 * Joins the player's two container lists into one for listing and lookup, and appends newly gained
 * open-ready containers to the stored list.
 */
#include "domain/containers/drop_containers_model.h"

namespace qd {

std::vector<DropContainerPtr> DropContainersModel::AllDropContainers() const {
    const auto lockable = Lockable();
    std::vector<DropContainerPtr> all(lockable.begin(), lockable.end());
    std::ranges::copy(OpenReady(), std::back_inserter(all));
    return all;
}

DropContainerPtr DropContainersModel::GetDropContainer(std::string_view playFabId) const {
    const auto all = AllDropContainers();
    const auto found = std::ranges::find(all, playFabId, &DropContainer::PlayFabId);
    return found == all.end() ? nullptr : *found;
}

void DropContainersModel::AddOpenReadyContainers(const std::vector<OpenReadyContainerPtr>& containers) {
    // An absent list is created first, so even an empty batch leaves it present; `Notify` runs
    // once, after the whole batch is in.
    auto& list = OpenReadyContainers.EditSilently();
    if (!list) list.emplace();
    std::ranges::copy(containers, std::back_inserter(*list));
    OpenReadyContainers.Notify();
}

} // namespace qd
