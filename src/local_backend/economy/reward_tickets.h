#pragma once

#include "local_backend/economy/economy_data.h"

namespace qd::server {

class Catalog;
class Inventory;
class Wallet;

/// Prizes for a placing, which wait in the inventory until the player redeems them.
class RewardTickets {
public:
    RewardTickets(const Catalog& catalog, Inventory& inventory, Wallet& wallet)
        : _catalog(catalog), _inventory(inventory), _wallet(wallet) {}

    /// Positions count from 1.
    void GrantEventTicket(const std::string& player, const std::string& eventType, int position, int points,
                          const Amounts& currencies);
    void GrantWeeklyTicket(const std::string& player, int position, int fans, const Goods& prize);
    /// Gives the answer of "/v1/inventory/redeem".
    Json Redeem(const std::string& player, const std::string& instanceId);

private:
    void Grant(const std::string& player, const std::string& itemId, Json placing, const Goods& prize);

    const Catalog& _catalog;
    Inventory& _inventory;
    Wallet& _wallet;
};

} // namespace qd::server
