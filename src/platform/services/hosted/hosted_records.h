/*
 * Holds the plain value types in which the hosted backend's answers reach the rest of the program,
 * from items and currencies to logins and leaderboards. Every member has a default, so a record
 * stays well defined when the answer leaves an optional member out. Larger records are built from
 * the smaller ones, and each has a MapJson that converts it in both directions.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/clock.h"

/// What the hosted backend answers; docs/protocol.md has the wire form.
namespace qd {

// A declaration is enough because the records only take a JsonMap by reference, and it spares
// users of this header the JSON headers.
class JsonMap;

using UserData = std::map<std::string, std::string>;
/// By currency code: "GC", "GG", "EG", "FA", or "RM" for US cents.
using CurrencyAmounts = std::map<std::string, int>;

struct ItemInstance {
    std::string ItemId{};
    std::string ItemInstanceId{};
    std::string ItemClass{};
    // Empty when the answer gives no count, which is not the same as a count of 0.
    std::optional<int> RemainingUses{};
    std::optional<int> UsesIncrementedBy{};
    std::map<std::string, std::string> CustomData{};
    std::vector<std::string> BundleContents{};

    void MapJson(JsonMap& map);
};

struct CatalogItemBundle {
    std::vector<std::string> BundledItems{};
    CurrencyAmounts BundledVirtualCurrencies{};

    void MapJson(JsonMap& map);
};

struct CatalogItem {
    std::string ItemId{};
    std::string ItemClass{};
    bool IsStackable = false;
    /// JSON text; empty when the item has none.
    std::string CustomData{};
    // Has a value when the answer describes the item as a bundle.
    std::optional<CatalogItemBundle> Bundle{};

    void MapJson(JsonMap& map);
};

struct StoreItem {
    std::string ItemId{};
    // An item can be priced in several currencies at once: {"GC": 100, "RM": 99} means 100 GC or
    // 99 US cents.
    CurrencyAmounts VirtualCurrencyPrices{};
    /// JSON text.
    std::string CustomData{};

    void MapJson(JsonMap& map);
};

struct VirtualCurrencyRechargeTime {
    int SecondsToRecharge = 0;
    int RechargeMax = 0;

    void MapJson(JsonMap& map);
};

using RechargeTimes = std::map<std::string, VirtualCurrencyRechargeTime>;

struct UserInventory {
    std::vector<ItemInstance> Inventory{};
    CurrencyAmounts VirtualCurrency{};
    RechargeTimes VirtualCurrencyRechargeTimes{};

    void MapJson(JsonMap& map);
};

// A linked device is given by its id, while a linked sign-in provider is given as a flag.
struct UserAccountInfo {
    std::string AndroidDeviceId{};
    std::string IosDeviceId{};
    bool FacebookLinked = false;
    bool GoogleLinked = false;
    bool AppleLinked = false;

    void MapJson(JsonMap& map);
};

/// Here and below, a name or an avatar that the player does not have is empty.
struct HostedPlayerProfile {
    std::string PlayerId{};
    std::string DisplayName{};
    std::string AvatarUrl{};
    DateTime Created{};

    void MapJson(JsonMap& map);
};

// What a login brings along, as chosen by PlayerCombinedInfoRequest. A part that was not asked for
// keeps its default, so an empty inventory here need not mean that the player owns nothing.
struct PlayerCombinedInfo {
    UserAccountInfo AccountInfo{};
    HostedPlayerProfile PlayerProfile{};
    // The qualified name is needed because the member has the same name as its type.
    qd::UserData UserData{};
    std::vector<ItemInstance> UserInventory{};
    CurrencyAmounts UserVirtualCurrency{};
    RechargeTimes UserVirtualCurrencyRechargeTimes{};

    void MapJson(JsonMap& map);
};

struct LoginResult {
    std::string PlayFabId{};
    // Sent with later calls to identify the session, so it should stay out of logs and messages.
    std::string SessionTicket{};
    bool NewlyCreated = false;
    PlayerCombinedInfo InfoResultPayload{};

    void MapJson(JsonMap& map);
};

using LoginResultPtr = std::shared_ptr<const LoginResult>;

// A refusal travels inside a successful answer. Callers therefore check the HostedResult first and
// then this error.
struct CloudFunctionError {
    std::string Error{};
    std::string Message{};

    void MapJson(JsonMap& map);
};

struct LogStatement {
    std::string Level{};
    std::string Message{};

    void MapJson(JsonMap& map);
};

struct CloudFunctionResult {
    /// JSON text; empty when the function returned nothing.
    std::string FunctionResult{};
    /// Set when the function ran and refused.
    std::optional<CloudFunctionError> Error{};
    std::vector<LogStatement> Logs{};

    void MapJson(JsonMap& map);
};

struct PlayerLeaderboardEntry {
    std::string PlayFabId{};
    std::string DisplayName{};
    std::string AvatarUrl{};
    /// From 0.
    int Position = 0;
    int StatValue = 0;

    void MapJson(JsonMap& map);
};

struct LeaderboardResult {
    std::vector<PlayerLeaderboardEntry> Leaderboard{};
    DateTime NextReset{};

    void MapJson(JsonMap& map);
};

struct FriendInfo {
    std::string FriendPlayFabId{};
    std::string TitleDisplayName{};
    std::string AvatarUrl{};

    void MapJson(JsonMap& map);
};

} // namespace qd
