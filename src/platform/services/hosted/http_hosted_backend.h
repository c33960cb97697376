/*
 * Declares the hosted backend that works over HTTP. All operations share one web client, one
 * address and one session ticket, and the private Call is the single way out to the server. Call
 * is a template with its body in the source file, which works because only the methods defined
 * there use it.
 */
#pragma once

#include "platform/runtime/json.h"
#include "platform/services/backend_address.h"
#include "platform/services/hosted/hosted_backend.h"
#include "platform/services/web/web_client.h"

namespace qd {

class HttpHostedBackend final : public IHostedBackend, public Owner {
public:
    HttpHostedBackend(const BackendAddress& address, IWebClient& web) : _address(address), _web(web) {}

    HostedTask<LoginResult> Login(AccountCredential credential, bool createAccount,
                                  PlayerCombinedInfoRequest info) override;
    HostedTask<> Link(AccountCredential credential, bool forceLink) override;
    // Ends the session on this side only, as no request is sent. Calls made afterwards carry no
    // ticket until the next login.
    void ForgetAllCredentials() override { _sessionTicket.clear(); }

    HostedTask<> UpdateDisplayName(std::string displayName) override;
    HostedTask<> UpdateAvatarUrl(std::string imageUrl) override;
    // The default arguments stand on IHostedBackend and do not carry over to an override, so a
    // call through this type has to pass every argument.
    HostedTask<HostedPlayerProfile> GetPlayerProfile(std::string playerId) override;
    HostedTask<UserData> GetUserData(std::string playerId, std::vector<std::string> keys) override;
    HostedTask<> UpdateUserData(UserData data, UserDataPermission permission) override;

    HostedTask<UserInventory> GetUserInventory() override;
    HostedTask<std::vector<CatalogItem>> GetCatalogItems() override;
    HostedTask<std::vector<StoreItem>> GetStoreItems(std::string storeId) override;
    HostedTask<std::vector<ItemInstance>> PurchaseItem(PurchaseItemRequest request) override;
    HostedTask<std::vector<ItemInstance>> RedeemReceipt(std::string itemId, std::string receipt) override;
    HostedTask<CloudFunctionResult> ExecuteCloudFunction(std::string name, std::string parameter) override;

    HostedTask<LeaderboardResult> GetLeaderboard(std::string statisticName, int maxResults) override;
    HostedTask<LeaderboardResult> GetLeaderboardAroundPlayer(std::string statisticName, int maxResults) override;
    HostedTask<LeaderboardResult> GetFriendLeaderboard(std::string statisticName) override;
    HostedTask<std::vector<FriendInfo>> GetFriendsList() override;
    HostedTask<std::vector<std::string>> ListMemberships() override;

    HostedTask<std::string> GetChatToken(std::string applicationId) override;

private:
    /// The result is the answer's `member`, or the whole answer when none is named.
    template <class Result = void>
    HostedTask<Result> Call(std::string operation, Json request, std::string member = {});

    // The address and the web client are borrowed and must outlive this object, including any call
    // still in progress.
    const BackendAddress& _address;
    IWebClient& _web;
    // Empty until a login succeeds. Call reads it when a request is built, so a request already
    // sent keeps the ticket it started with.
    std::string _sessionTicket;
};

} // namespace qd
