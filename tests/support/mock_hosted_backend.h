/*
 * Stands in for the hosted backend in tests, where the results of its tasks come from the actions
 * that a test sets on the gmock methods.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/services/hosted/hosted_backend.h"

namespace qd {

struct MockHostedBackend : IHostedBackend {
    // With no action set, gmock returns a default-constructed value if the return type has one and
    // otherwise fails at run time, so a test whose code uses the result should supply it.
    MOCK_METHOD(HostedTask<LoginResult>, Login, (AccountCredential, bool, PlayerCombinedInfoRequest), (override));
    MOCK_METHOD(HostedTask<>, Link, (AccountCredential, bool), (override));
    MOCK_METHOD(void, ForgetAllCredentials, (), (override));
    MOCK_METHOD(HostedTask<>, UpdateDisplayName, (std::string), (override));
    MOCK_METHOD(HostedTask<>, UpdateAvatarUrl, (std::string), (override));
    MOCK_METHOD(HostedTask<HostedPlayerProfile>, GetPlayerProfile, (std::string), (override));
    // The comma inside a parameter list is covered by its parentheses; a return type with a comma
    // of its own would need a pair too, or the macro would split it.
    MOCK_METHOD(HostedTask<UserData>, GetUserData, (std::string, std::vector<std::string>), (override));
    MOCK_METHOD(HostedTask<>, UpdateUserData, (UserData, UserDataPermission), (override));
    MOCK_METHOD(HostedTask<UserInventory>, GetUserInventory, (), (override));
    MOCK_METHOD(HostedTask<std::vector<CatalogItem>>, GetCatalogItems, (), (override));
    MOCK_METHOD(HostedTask<std::vector<StoreItem>>, GetStoreItems, (std::string), (override));
    MOCK_METHOD(HostedTask<std::vector<ItemInstance>>, PurchaseItem, (PurchaseItemRequest), (override));
    MOCK_METHOD(HostedTask<std::vector<ItemInstance>>, RedeemReceipt, (std::string, std::string), (override));
    MOCK_METHOD(HostedTask<CloudFunctionResult>, ExecuteCloudFunction, (std::string, std::string), (override));
    // This and the next method share one signature, so an expectation must name the right one; the
    // compiler can't catch a mix-up.
    MOCK_METHOD(HostedTask<LeaderboardResult>, GetLeaderboard, (std::string, int), (override));
    MOCK_METHOD(HostedTask<LeaderboardResult>, GetLeaderboardAroundPlayer, (std::string, int), (override));
    MOCK_METHOD(HostedTask<LeaderboardResult>, GetFriendLeaderboard, (std::string), (override));
    MOCK_METHOD(HostedTask<std::vector<FriendInfo>>, GetFriendsList, (), (override));
    MOCK_METHOD(HostedTask<std::vector<std::string>>, ListMemberships, (), (override));
    MOCK_METHOD(HostedTask<std::string>, GetChatToken, (std::string), (override));
};

} // namespace qd
