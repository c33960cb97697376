#pragma once

#include "dashboard/purchases/purchase_content.h"
#include "domain/backend/backend_results.h"
#include "platform/runtime/task.h"

namespace qd {

class DropContainerCreatorService;
class IPlayerBackendClient;
class LocalResourcesResolverService;
struct InventoryModel;
struct PlayerModel;
struct PurchaseCompleteTriggerModel;

/// Redeems one ticket at a time, applies its prize locally and hands it to the purchase-complete scene.
class RewardTicketService : public Owner {
public:
    RewardTicketService(InventoryModel& inventory, IPlayerBackendClient& client, PlayerModel& player,
                        LocalResourcesResolverService& resources, PurchaseCompleteTriggerModel& trigger,
                        const DropContainerCreatorService& containers)
        : _inventory(inventory), _client(client), _player(player), _resources(resources), _trigger(trigger),
          _containers(containers) {}

    /// True when the prize was granted. A ticket that failed is gone too, until the next inventory refresh.
    Task<bool> RedeemReward(std::string ticketInstanceId);

private:
    void Apply(const RedeemedRewardResult& prize);
    std::optional<PurchasedItem> Add(const RedeemedRewardCurrency& reward);
    std::optional<PurchasedItem> Add(const RedeemedRewardItem& reward);

    InventoryModel& _inventory;
    IPlayerBackendClient& _client;
    PlayerModel& _player;
    LocalResourcesResolverService& _resources;
    PurchaseCompleteTriggerModel& _trigger;
    const DropContainerCreatorService& _containers;
    bool _claimInProgress = false;
};

} // namespace qd
