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

private:
    void TakeLimitedOffer(const std::string& player, const std::string& storeId, const StoreItem& item);

    Services& _services;
    std::map<std::string, std::vector<StoreItem>> _stores;
};

} // namespace qd::server
