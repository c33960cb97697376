#pragma once

#include "local_backend/economy/drop_roller.h"
#include "local_backend/economy/inventory.h"
#include "platform/runtime/clock.h"

namespace qd::server {

class RemoteConfig;

/// Unlocking and opening drop containers. The client proposes times and prices; they are checked
/// against the unlocking configurations, with some slack for its clock.
class Containers {
public:
    Containers(const RemoteConfig& config, Inventory& inventory, Wallet& wallet, DropRoller& roller)
        : _config(config), _inventory(inventory), _wallet(wallet), _roller(roller) {}

    /// Whether one more lockable container fits on the home page.
    bool HasFreeSlot(const std::string& player);
    void StartUnlocking(const std::string& player, const std::string& instanceId, DateTime unlocksAt);
    /// The reward of a video: brings a running unlock forward.
    void UpdateUnlockTime(const std::string& player, const std::string& instanceId, DateTime unlocksAt);
    RolledDrop Open(const std::string& player, const std::string& instanceId, const std::string& itemId,
                    std::optional<int> price);

private:
    ItemInstance Lockable(const std::string& player, const std::string& instanceId);
    void StoreUnlockTime(ItemInstance container, DateTime unlocksAt);
    void PayForUnlock(const std::string& player, const ItemInstance& container, std::optional<int> price);

    const RemoteConfig& _config;
    Inventory& _inventory;
    Wallet& _wallet;
    DropRoller& _roller;
};

} // namespace qd::server
