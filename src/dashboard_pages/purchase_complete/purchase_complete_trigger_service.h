/*
 * Declares the link between the store's purchase results and the content of the purchase-complete
 * scene; it listens to the store and writes to the trigger.
 */
#pragma once

#include "dashboard/purchases/purchase_content.h"
#include "platform/runtime/owner.h"
#include "services/store/purchases.h"

namespace qd {

class DropContainerCreatorService;
struct CatalogModel;
struct ContentItem;
struct PurchaseCompleteTriggerModel;
struct StoreModel;

/// Turns each result of the store into the content that the purchase-complete scene shows.
class PurchaseCompleteTriggerService : public Owner {
public:
    // Keeps references only, so all four arguments must outlive the service.
    PurchaseCompleteTriggerService(const CatalogModel& catalog, PurchaseCompleteTriggerModel& trigger,
                                   const DropContainerCreatorService& containers, StoreModel& store)
        : _catalog(catalog), _trigger(trigger), _containers(containers), _store(store) {}

    // Subscribes to the store; until it has run, purchases lead to no content.
    void Initialize();

private:
    using Items = std::vector<PurchasedItem>;

    void ProcessPurchaseResult(const PurchaseResult& result);
    void TriggerPurchaseComplete(const Items& items);
    // Needs the catalog and the container service to learn what an instance holds, unlike the
    // static overload, whose content names its own types and amounts.
    Items ItemsOf(const std::vector<ItemInstance>& granted) const;
    static Items ItemsOf(const std::vector<ContentItem>& content);
    std::optional<PurchasedItem> PacksOf(const ItemInstance& container) const;

    const CatalogModel& _catalog;
    PurchaseCompleteTriggerModel& _trigger;
    const DropContainerCreatorService& _containers;
    StoreModel& _store;
};

} // namespace qd
