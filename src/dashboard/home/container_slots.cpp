#include "dashboard/home/container_slots.h"

#include <span>
#include <string_view>

namespace qd {
namespace {

/// An empty slot has no instance id, so a container without one goes to the first empty slot as a known one.
std::string_view InstanceIdOf(const LockableContainerPtr& slot) {
    return slot ? std::string_view(slot->InstanceId) : std::string_view();
}

auto SameInstanceAs(const LockableContainer& container) {
    return [&container](const LockableContainerPtr& slot) { return InstanceIdOf(slot) == container.InstanceId; };
}

} // namespace

std::vector<int> ContainerSlots::Configure(const std::vector<LockableContainerPtr>& containers) {
    for (LockableContainerPtr& slot : _slots)
        if (!InstanceIdOf(slot).empty() && std::ranges::none_of(containers, SameInstanceAs(*slot))) slot = nullptr;

    std::vector<int> arrivals;
    for (const auto& container : std::span(containers).first(std::min(containers.size(), _slots.size()))) {
        if (const auto known = std::ranges::find_if(_slots, SameInstanceAs(*container)); known != _slots.end()) {
            *known = container;
        } else if (const auto empty = std::ranges::find(_slots, nullptr); empty != _slots.end()) {
            *empty = container;
            arrivals.push_back(static_cast<int>(empty - _slots.begin()));
        }
    }
    return arrivals;
}

} // namespace qd
