/*
 * Ties each hosted record to its JSON form. A type has a single MapJson that names its members
 * once and serves both reading and writing, so the two directions cannot drift apart. The strings
 * are the keys of the wire form, and changing one breaks the exchange with the server even though
 * the code still compiles. Only the two identifiers of a login are marked as required.
 */
#include "platform/services/hosted/hosted_records.h"

#include <nlohmann/json.hpp>

#include "platform/runtime/json.h"

namespace qd {

void ItemInstance::MapJson(JsonMap& map) {
    map("ItemId", ItemId);
    map("ItemInstanceId", ItemInstanceId);
    map("ItemClass", ItemClass);
    map("RemainingUses", RemainingUses);
    map("UsesIncrementedBy", UsesIncrementedBy);
    map("CustomData", CustomData);
    map("BundleContents", BundleContents);
}

void CatalogItemBundle::MapJson(JsonMap& map) {
    map("BundledItems", BundledItems);
    map("BundledVirtualCurrencies", BundledVirtualCurrencies);
}

void CatalogItem::MapJson(JsonMap& map) {
    map("ItemId", ItemId);
    map("ItemClass", ItemClass);
    map("IsStackable", IsStackable);
    map("CustomData", CustomData);
    map("Bundle", Bundle);
}

void StoreItem::MapJson(JsonMap& map) {
    map("ItemId", ItemId);
    map("VirtualCurrencyPrices", VirtualCurrencyPrices);
    map("CustomData", CustomData);
}

void VirtualCurrencyRechargeTime::MapJson(JsonMap& map) {
    map("SecondsToRecharge", SecondsToRecharge);
    map("RechargeMax", RechargeMax);
}

void UserInventory::MapJson(JsonMap& map) {
    map("Inventory", Inventory);
    map("VirtualCurrency", VirtualCurrency);
    map("VirtualCurrencyRechargeTimes", VirtualCurrencyRechargeTimes);
}

void UserAccountInfo::MapJson(JsonMap& map) {
    map("AndroidDeviceId", AndroidDeviceId);
    map("IosDeviceId", IosDeviceId);
    map("FacebookLinked", FacebookLinked);
    map("GoogleLinked", GoogleLinked);
    map("AppleLinked", AppleLinked);
}

void HostedPlayerProfile::MapJson(JsonMap& map) {
    // The key for a player's id differs by record: "PlayerId" here, "PlayFabId" in logins and
    // leaderboards, "FriendPlayFabId" in friends.
    map("PlayerId", PlayerId);
    map("DisplayName", DisplayName);
    map("AvatarUrl", AvatarUrl);
    map("Created", Created);
}

void PlayerCombinedInfo::MapJson(JsonMap& map) {
    map("AccountInfo", AccountInfo);
    map("PlayerProfile", PlayerProfile);
    map("UserData", UserData);
    // Here the key holds a bare list of items. The UserInventory record instead wraps its list in
    // "Inventory", beside the currencies.
    map("UserInventory", UserInventory);
    map("UserVirtualCurrency", UserVirtualCurrency);
    map("UserVirtualCurrencyRechargeTimes", UserVirtualCurrencyRechargeTimes);
}

void LoginResult::MapJson(JsonMap& map) {
    // Later calls depend on the ticket and the id, so neither may be missing. The payload is
    // optional, as it depends on what the login asked for.
    map.Required("PlayFabId", PlayFabId);
    map.Required("SessionTicket", SessionTicket);
    map("NewlyCreated", NewlyCreated);
    map("InfoResultPayload", InfoResultPayload);
}

void CloudFunctionError::MapJson(JsonMap& map) {
    map("Error", Error);
    map("Message", Message);
}

void LogStatement::MapJson(JsonMap& map) {
    map("Level", Level);
    map("Message", Message);
}

void CloudFunctionResult::MapJson(JsonMap& map) {
    // The record holds JSON text, but the wire carries the value itself: the text {"a":1} is
    // written as a nested object, not as a quoted string. Empty text becomes null, and any other
    // text must be valid JSON.
    Json result = FunctionResult.empty() ? Json() : Json::parse(FunctionResult);
    map("FunctionResult", result);
    // Turns the value back into text when reading, so 5 gives "5". A null is skipped, which leaves
    // a fresh record's text empty instead of holding the word null.
    if (map.IsReading() && !result.is_null()) FunctionResult = result.dump();
    map("Error", Error);
    map("Logs", Logs);
}

void PlayerLeaderboardEntry::MapJson(JsonMap& map) {
    map("PlayFabId", PlayFabId);
    map("DisplayName", DisplayName);
    map("AvatarUrl", AvatarUrl);
    map("Position", Position);
    map("StatValue", StatValue);
}

void LeaderboardResult::MapJson(JsonMap& map) {
    map("Leaderboard", Leaderboard);
    map("NextReset", NextReset);
}

void FriendInfo::MapJson(JsonMap& map) {
    map("FriendPlayFabId", FriendPlayFabId);
    map("TitleDisplayName", TitleDisplayName);
    map("AvatarUrl", AvatarUrl);
}

} // namespace qd
