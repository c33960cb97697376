/*
 * Hands a series of inventories to one ContainerSlots and checks two things after each: the slots
 * that Configure reports as newly filled, and the container that each slot then shows.
 */
#include <gtest/gtest.h>

#include "dashboard/home/container_slots.h"
#include "foundation/time/time_provider.h"

namespace qd {
namespace {

struct StoppedTime final : ITimeProvider {
    DateTime UtcNow() override { return {}; }
    bool IsValid() override { return true; }
};

TEST(ContainerSlots, AContainerKeepsItsSlotUntilItLeaves) {
    // One letter a container, an underscore a container without an instance id, and a dot for an empty slot.
    struct Step {
        std::string Inventory;
        std::string Slots;
        std::vector<int> Arrivals;
    };
    // Each row starts from the slots the row before it left. In the third, b is gone, so e moves
    // into slot 1 and is reported; in the fourth, f finds the four slots full. A container without
    // an id is not reported as an arrival and keeps its slot after it leaves the inventory, which
    // is why the last row shows two.
    const std::vector<Step> steps{
        {"abcde", "abcd", {0, 1, 2, 3}},
        {"dcba", "abcd", {}},
        {"acde", "aecd", {1}},
        {"facde", "aecd", {}},
        {"d", "...d", {}},
        {"dg", "g..d", {0}},
        {"dg_", "g_.d", {}},
        {"dg", "g_.d", {}},
        {"d_h", "__hd", {2}},
    };

    StoppedTime time;
    ContainerSlots slots;
    for (const Step& step : steps) {
        std::vector<LockableContainerPtr> inventory;
        for (const char id : step.Inventory)
            inventory.push_back(std::make_shared<LockableContainer>(id == '_' ? "" : std::string(1, id), "pack",
                                                                    std::vector<ContentItem>(), DropRevealType{},
                                                                    std::nullopt, UnlockingConfig(), 1, time));
        EXPECT_EQ(slots.Configure(inventory), step.Arrivals) << step.Inventory;

        std::string shown;
        for (const LockableContainerPtr& container : slots.Contents())
            shown += container ? container->InstanceId.empty() ? "_" : container->InstanceId : ".";
        EXPECT_EQ(shown, step.Slots) << step.Inventory;
    }
}

} // namespace
} // namespace qd
