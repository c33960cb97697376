#pragma once

#include "platform/runtime/task.h"
#include "platform/services/hosted/hosted_error.h"
#include "platform/services/hosted/hosted_records.h"

namespace qd {

template <class T = void>
using HostedTask = Task<HostedResult<T>>;

enum class AccountKind { AndroidDevice, IosDevice, Facebook, Google, Apple };

/// A device id, or what a sign-in provider gave.
struct AccountCredential {
    AccountKind Kind;
    std::string Secret;
};

/// What a login's answer carries beside the session; a flag left false is not sent.
struct PlayerCombinedInfoRequest {
    bool GetUserAccountInfo = false;
    bool GetUserData = false;
    bool GetPlayerProfile = false;
    bool GetUserVirtualCurrency = false;
    bool GetUserInventory = false;
    /// Of the profile: its time of creation.
    bool ShowCreated = false;
};

enum class UserDataPermission { Private, Public };

struct PurchaseItemRequest {
    std::string StoreId;
    std::string ItemId;
    std::string VirtualCurrency;
    int Price = 0;
};

/// Accounts, user data, the economy and leaderboards. A login's session serves every later call.
/// An empty player id means the signed-in player.
class IHostedBackend {
public:
    virtual ~IHostedBackend() = default;

    /// The result's account information names the device of a device login.
    virtual HostedTask<LoginResult> Login(AccountCredential credential, bool createAccount,
                                          PlayerCombinedInfoRequest info) = 0;
    /// `forceLink` takes a device from the player who holds it.
    virtual HostedTask<> Link(AccountCredential credential, bool forceLink) = 0;
    virtual void ForgetAllCredentials() = 0;

    virtual HostedTask<> UpdateDisplayName(std::string displayName) = 0;
    virtual HostedTask<> UpdateAvatarUrl(std::string imageUrl) = 0;
    virtual HostedTask<HostedPlayerProfile> GetPlayerProfile(std::string playerId = {}) = 0;
    /// No keys means all of them; of another player, only the public ones are given.
    virtual HostedTask<UserData> GetUserData(std::string playerId = {}, std::vector<std::string> keys = {}) = 0;
    virtual HostedTask<> UpdateUserData(UserData data, UserDataPermission permission = UserDataPermission::Private) = 0;

    virtual HostedTask<UserInventory> GetUserInventory() = 0;
    virtual HostedTask<std::vector<CatalogItem>> GetCatalogItems() = 0;
    virtual HostedTask<std::vector<StoreItem>> GetStoreItems(std::string storeId) = 0;
    /// Gives the item, then what it held if it is a bundle.
    virtual HostedTask<std::vector<ItemInstance>> PurchaseItem(PurchaseItemRequest request) = 0;
    /// Grants an item of the real-money store that the device's store has sold, once for each receipt.
    virtual HostedTask<std::vector<ItemInstance>> RedeemReceipt(std::string itemId, std::string receipt) = 0;
    /// `parameter` is the JSON text of an object. A function that refuses is a success whose result has an `Error`.
    virtual HostedTask<CloudFunctionResult> ExecuteCloudFunction(std::string name, std::string parameter = "{}") = 0;

    virtual HostedTask<LeaderboardResult> GetLeaderboard(std::string statisticName, int maxResults) = 0;
    virtual HostedTask<LeaderboardResult> GetLeaderboardAroundPlayer(std::string statisticName, int maxResults) = 0;
    virtual HostedTask<LeaderboardResult> GetFriendLeaderboard(std::string statisticName) = 0;
    virtual HostedTask<std::vector<FriendInfo>> GetFriendsList() = 0;
    /// The ids of the player's groups.
    virtual HostedTask<std::vector<std::string>> ListMemberships() = 0;

    virtual HostedTask<std::string> GetChatToken(std::string applicationId) = 0;
};

} // namespace qd
