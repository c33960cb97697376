#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/json.h"

namespace qd::server {

class Catalog;
class Database;
class Wallet;
struct CatalogItem;

struct ItemInstance {
    std::string InstanceId;
    const CatalogItem* Item;
    int Uses = 1;
    /// An object of texts.
    Json CustomData = Json::object();
    std::vector<std::string> BundleContents;
    /// How many uses a grant added; set only in the grant's result.
    std::optional<int> UsesIncrementedBy;
};

void to_json(Json& json, const ItemInstance& instance);

/// The items that each player holds.
class Inventory {
public:
    Inventory(Database& database, const Catalog& catalog, Wallet& wallet)
        : _database(database), _catalog(catalog), _wallet(wallet) {}

    std::vector<ItemInstance> Of(const std::string& player);
    /// Refuses an instance that is not the player's, or not of the item class.
    ItemInstance Owned(const std::string& player, const std::string& instanceId,
                       std::initializer_list<std::string_view> itemClasses);

    /// Stackable items join the player's stack. A bundle is unpacked at once: the result is its own
    /// instance, which is not kept, and then those of its contents.
    std::vector<ItemInstance> Grant(const std::string& player, const std::string& itemId, int count = 1);
    /// Adds a separate instance, whatever the item.
    ItemInstance Add(const std::string& player, ItemInstance instance);
    /// Stores the instance's uses and custom data; one without uses left is removed.
    void Save(const ItemInstance& instance);
    void RemoveAll(const std::string& player, const std::string& itemId);

private:
    ItemInstance Stack(const std::string& player, const CatalogItem& item, int count);
    std::vector<ItemInstance> Unpack(const std::string& player, const CatalogItem& bundle);

    Database& _database;
    const Catalog& _catalog;
    Wallet& _wallet;
};

} // namespace qd::server
