#pragma once

#include <map>

#include "local_backend/economy/inventory.h"

namespace qd::server {

struct Services;

struct StoreItem {
    std::string ItemId;
    std::string CurrencyCode;
    int Price = 0;
    Json CustomData;
};

void to_json(Json& json, const StoreItem& item);

/// The stores of stores.json, and the daily cards. The limits that the client shows (once only,
/// recharging, a daily quantity, a tier) are enforced here from the backend's own records.
class Stores {
public:
    explicit Stores(Services& services);

    /// Refuses an unknown store.
    const std::vector<StoreItem>& ItemsOf(const std::string& storeId) const;
    /// `offer` is the item and the price that the player agreed to.
    std::vector<ItemInstance> Purchase(const std::string& player, const std::string& storeId, const StoreItem& offer);
    void PurchaseCard(const std::string& player, const std::string& itemId, int quantity, int totalPrice);

    /// What the stand-in for the phone's store hands over once the player has bought an item of the
    /// real-money store. Nothing is charged for it.
    std::string IssueReceipt(const std::string& player, const std::string& itemId);
    /// Grants the item once, to the player that the receipt was issued for.
    std::vector<ItemInstance> RedeemReceipt(const std::string& player, const std::string& receipt,
                                            const std::string& itemId);

private:
    void TakeLimitedOffer(const std::string& player, const std::string& storeId, const StoreItem& item);

    Services& _services;
    std::map<std::string, std::vector<StoreItem>> _stores;
};

} // namespace qd::server
