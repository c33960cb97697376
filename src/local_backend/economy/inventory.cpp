/*
 * Keeps the players' items as rows of one table and turns them into ItemInstance values. Reading
 * goes through Of, which Owned narrows to a single instance. Granting splits by item: stackable
 * ones raise a row's uses, others get a row each, and bundles are opened into the wallet and
 * further grants. The instances handed out are copies, so a change to one lasts only once Save is
 * called with it.
 */
#include "local_backend/economy/inventory.h"

#include <algorithm>
#include <fmt/format.h>

#include "local_backend/core/database.h"
#include "local_backend/core/refusal.h"
#include "local_backend/economy/catalog.h"
#include "local_backend/economy/wallet.h"
#include "platform/runtime/console.h"

namespace qd::server {

void to_json(Json& json, const ItemInstance& instance) {
    json = {{"ItemId", instance.Item->Id},
            {"ItemInstanceId", instance.InstanceId},
            {"ItemClass", instance.Item->Class},
            {"RemainingUses", instance.Uses},
            {"CustomData", instance.CustomData}};
    // These two keys are left out when they have no value, so an ordinary listing carries no trace
    // of a grant.
    if (instance.UsesIncrementedBy) json["UsesIncrementedBy"] = *instance.UsesIncrementedBy;
    if (!instance.BundleContents.empty()) json["BundleContents"] = instance.BundleContents;
}

std::vector<ItemInstance> Inventory::Of(const std::string& player) {
    std::vector<ItemInstance> instances;
    for (const Json& row : _database.Rows("SELECT * FROM items WHERE player = ? ORDER BY id", player)) {
        // An item that has left the catalog stays stored, but out of the game.
        const CatalogItem* item = _catalog.Find(row["item_id"]);
        if (!item) continue;
        // Mends a damaged row failing every sign-in of its player: it is left out and logged, and the rest is served.
        const Json customData = Json::parse(row["custom_data"].get<std::string>(), nullptr, false);
        // With exceptions turned off, a text that is not JSON comes back as a discarded value,
        // which the next check looks for.
        const Json bundleContents = Json::parse(row["bundle_contents"].get<std::string>(), nullptr, false);
        if (customData.is_discarded() || bundleContents.is_discarded()) {
            Console::Write(LogType::Warning,
                           fmt::format("The local backend skipped the damaged item {}", row["id"].dump()));
            continue;
        }
        // The id is a number, so dump gives its bare digits, the same text that Add makes with
        // to_string. Owned relies on this when it compares ids.
        instances.push_back({.InstanceId = row["id"].dump(),
                             .Item = item,
                             .Uses = row["uses"],
                             .CustomData = customData,
                             .BundleContents = bundleContents});
    }
    return instances;
}

ItemInstance Inventory::Owned(const std::string& player, const std::string& instanceId,
                              std::initializer_list<std::string_view> itemClasses) {
    // Searching the player's own list means that a foreign id, a wrong class, an item gone from
    // the catalog and a damaged row all end in the same refusal.
    for (const ItemInstance& instance : Of(player)) {
        if (instance.InstanceId == instanceId && std::ranges::count(itemClasses, instance.Item->Class)) {
            return instance;
        }
    }
    throw Refusal(Reason::NotFound, "The player holds no such item");
}

std::vector<ItemInstance> Inventory::Grant(const std::string& player, const std::string& itemId, int count) {
    Require(count > 0, Reason::InvalidRequest, "A grant needs a count above zero");
    const CatalogItem& item = _catalog.Get(itemId);
    // Decided before the class is looked at: a stackable item is never unpacked here.
    if (item.IsStackable) return {Stack(player, item, count)};

    std::vector<ItemInstance> granted;
    for (int i = 0; i < count; ++i) {
        granted.push_back(Add(player, {.Item = &item, .UsesIncrementedBy = 1}));
        if (item.Class != ItemClass::Bundle) continue;
        // The bundle was added only to get an instance id for the result. Its row goes before the
        // contents are granted, along with any other instance of the same bundle that the player
        // holds.
        RemoveAll(player, itemId);
        // Contents pass through Grant again, so a bundle inside a bundle is opened too. Two
        // bundles of 3 stackable copies each give bundle, stack, bundle, stack, the stacks showing
        // 3 and then 6 uses for a player who had none.
        std::ranges::move(Unpack(player, item), std::back_inserter(granted));
    }
    return granted;
}

ItemInstance Inventory::Add(const std::string& player, ItemInstance instance) {
    // The values go in by position and must follow the table's columns. NULL lets the database
    // choose the id, and RETURNING brings it back. UsesIncrementedBy is not stored.
    instance.InstanceId = std::to_string(*_database.Scalar<std::int64_t>(
        "INSERT INTO items VALUES (NULL, ?, ?, ?, ?, ?) RETURNING id", player, instance.Item->Id, instance.Uses,
        instance.CustomData.dump(), Json(instance.BundleContents).dump()));
    return instance;
}

void Inventory::Save(const ItemInstance& instance) {
    // Exactly zero uses deletes the row. Otherwise only uses and custom data are written; a
    // changed item or bundle content is not.
    if (instance.Uses == 0) return _database.Execute("DELETE FROM items WHERE id = ?", instance.InstanceId);
    _database.Execute("UPDATE items SET uses = ?, custom_data = ? WHERE id = ?", instance.Uses,
                      instance.CustomData.dump(), instance.InstanceId);
}

void Inventory::RemoveAll(const std::string& player, const std::string& itemId) {
    _database.Execute("DELETE FROM items WHERE player = ? AND item_id = ?", player, itemId);
}

ItemInstance Inventory::Stack(const std::string& player, const CatalogItem& item, int count) {
    // Tries the update first and adds a row only when there was none to raise. Granting 3 to a
    // stack of 5 returns 8 uses, with UsesIncrementedBy at 3.
    const auto row = _database.Row("UPDATE items SET uses = uses + ? WHERE player = ? AND item_id = ? "
                                   "RETURNING id, uses, custom_data",
                                   count, player, item.Id);
    if (!row) return Add(player, {.Item = &item, .Uses = count, .UsesIncrementedBy = count});
    return {.InstanceId = row->at("id").dump(),
            .Item = &item,
            .Uses = row->at("uses"),
            .CustomData = Json::parse(row->at("custom_data").get<std::string>()),
            .UsesIncrementedBy = count};
}

std::vector<ItemInstance> Inventory::Unpack(const std::string& player, const CatalogItem& bundle) {
    // Currencies go to the wallet and do not appear in the returned list, which holds items only.
    _wallet.AddAll(player, bundle.Contents.Currencies);
    std::vector<ItemInstance> granted;
    for (const auto& [itemId, count] : bundle.Contents.Items) {
        std::ranges::move(Grant(player, itemId, count), std::back_inserter(granted));
    }
    return granted;
}

} // namespace qd::server
