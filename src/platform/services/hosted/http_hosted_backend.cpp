/*
 * Turns each backend operation into a JSON post to "/hosted/" followed by the operation's name.
 * The public methods build the request body and say which member of the answer they want, while
 * Call sends it, maps failures to HostedError and decodes the result. Login stores the session
 * ticket that Call attaches to later requests, so it has to finish before calls that act for the
 * signed-in player.
 */
#include "platform/services/hosted/http_hosted_backend.h"

#include <nlohmann/json.hpp>

namespace qd {
namespace {

// Gives the request key under which a credential's secret is sent, shared by Login and Link. The
// keys do not follow the enumerators: a Google credential goes out as "ServerAuthCode", and an iOS
// device as "DeviceId", although UserAccountInfo reads it back as "IosDeviceId".
std::string CredentialMember(AccountKind kind) {
    switch (kind) {
    case AccountKind::AndroidDevice: return "AndroidDeviceId";
    case AccountKind::IosDevice: return "DeviceId";
    case AccountKind::Facebook: return "AccessToken";
    case AccountKind::Google: return "ServerAuthCode";
    case AccountKind::Apple: return "IdentityToken";
    }
    // Reaching this is undefined behaviour, so a new AccountKind needs its own case above.
    std::unreachable();
}

// An empty id yields {} and not an empty "PlayFabId", which leaves the session to say who the
// player is.
Json AboutPlayer(const std::string& playerId) {
    return playerId.empty() ? Json::object() : Json{{"PlayFabId", playerId}};
}

Json InfoRequestParameters(const PlayerCombinedInfoRequest& info) {
    Json parameters = Json::object();
    const auto flag = [&](const char* name, bool value) {
        if (value) parameters[name] = true;
    };
    flag("GetUserAccountInfo", info.GetUserAccountInfo);
    flag("GetUserData", info.GetUserData);
    flag("GetPlayerProfile", info.GetPlayerProfile);
    flag("GetUserVirtualCurrency", info.GetUserVirtualCurrency);
    flag("GetUserInventory", info.GetUserInventory);
    // This flag is nested, unlike the others: GetPlayerProfile with ShowCreated gives
    // {"GetPlayerProfile": true, "ProfileConstraints": {"ShowCreated": true}}.
    if (info.ShowCreated) parameters["ProfileConstraints"] = {{"ShowCreated", true}};
    return parameters;
}

// Adds the JSON mapping here so that the public error header stays free of JSON. Operation is not
// read from the answer; Call fills it in.
struct ErrorBody : HostedError {
    void MapJson(JsonMap& map) {
        map.Required("ErrorCode", ErrorCode);
        map("Error", Error);
        map("ErrorMessage", ErrorMessage);
    }
};

} // namespace

// Sends one operation and decodes its answer. The parameters are taken by value because they are
// used after the coroutine has been suspended, when the caller's own strings may be gone.
template <class Result>
HostedTask<Result> HttpHostedBackend::Call(std::string operation, Json request, std::string member) {
    HttpHeaders headers;
    // Without a session the header is left out, as on the first login.
    if (!_sessionTicket.empty()) headers["X-SessionTicket"] = _sessionTicket;
    const HttpResponse response =
        co_await _web.Send(JsonPost(_address.Url + "/hosted/" + operation, ToJsonText(request), headers));
    // A failed connection has no answer to decode, so it is reported before the body is looked at.
    if (response.Result == WebRequestResult::ConnectionError)
        co_return std::unexpected(
            HostedError{HostedError::ServiceUnavailable, "ServiceUnavailable", response.Error, operation});

    // Covers the decoding of error bodies as well as results. If a 502 comes with a page that is
    // not JSON, the caller gets code 0 and "Unreadable answer with status 502".
    try {
        if (!response.Succeeded()) {
            // Copying the ErrorBody into a HostedError loses nothing, since it adds no data
            // members.
            HostedError error = FromJsonText<ErrorBody>(response.Response);
            error.Operation = operation;
            co_return std::unexpected(error);
        }
        // An operation without a result ignores the body. Otherwise the whole answer is decoded,
        // or just one member: with "Data", the answer {"Data": {"a": "1"}} gives the map {"a":
        // "1"}. A member that is absent reaches FromJson as null.
        if constexpr (std::is_void_v<Result>) co_return {};
        else if (member.empty()) co_return FromJsonText<Result>(response.Response);
        else co_return FromJson<Result>(FromJsonText<std::map<std::string, Json>>(response.Response)[member]);
    } catch (const JsonError&) {
        // The reader's own message may quote the answer, and with it a ticket.
        co_return std::unexpected(HostedError{
            0, "UnreadableAnswer", fmt::format("Unreadable answer with status {}", response.StatusCode), operation});
    }
}

HostedTask<LoginResult> HttpHostedBackend::Login(AccountCredential credential, bool createAccount,
                                                 PlayerCombinedInfoRequest info) {
    const Json request{{CredentialMember(credential.Kind), credential.Secret},
                       {"CreateAccount", createAccount},
                       {"InfoRequestParameters", InfoRequestParameters(info)}};
    // The text of the kind becomes part of the path, here and in Link, so it has to match the
    // server's operation names.
    const auto result = co_await Call<LoginResult>("LoginWith" + ToString(credential.Kind), request);
    // Replaced on success alone; after a failed login an earlier ticket stays in use.
    if (result) _sessionTicket = result->SessionTicket;
    co_return result;
}

// Like the methods below, this is no coroutine: it builds the request and hands on Call's task.
// Linking leaves the session ticket as it is.
HostedTask<> HttpHostedBackend::Link(AccountCredential credential, bool forceLink) {
    return Call("Link" + ToString(credential.Kind),
                {{CredentialMember(credential.Kind), credential.Secret}, {"ForceLink", forceLink}});
}

HostedTask<> HttpHostedBackend::UpdateDisplayName(std::string displayName) {
    return Call("UpdateDisplayName", {{"DisplayName", displayName}});
}

HostedTask<> HttpHostedBackend::UpdateAvatarUrl(std::string imageUrl) {
    return Call("UpdateAvatarUrl", {{"ImageUrl", imageUrl}});
}

HostedTask<HostedPlayerProfile> HttpHostedBackend::GetPlayerProfile(std::string playerId) {
    return Call<HostedPlayerProfile>("GetPlayerProfile", AboutPlayer(playerId), "PlayerProfile");
}

HostedTask<UserData> HttpHostedBackend::GetUserData(std::string playerId, std::vector<std::string> keys) {
    Json request = AboutPlayer(playerId);
    // Leaving the member out asks for all keys, whereas an empty list could be read as asking for
    // none.
    if (!keys.empty()) request["Keys"] = keys;
    return Call<UserData>("GetUserData", request, "Data");
}

HostedTask<> HttpHostedBackend::UpdateUserData(UserData data, UserDataPermission permission) {
    // One permission applies to all the entries of this request, so private and public data need
    // separate calls.
    return Call("UpdateUserData", {{"Data", ToJson(data)}, {"Permission", ToString(permission)}});
}

HostedTask<UserInventory> HttpHostedBackend::GetUserInventory() {
    // No member is named because the items, currencies and recharge times lie side by side at the
    // top of the answer.
    return Call<UserInventory>("GetUserInventory", Json::object());
}

HostedTask<std::vector<CatalogItem>> HttpHostedBackend::GetCatalogItems() {
    return Call<std::vector<CatalogItem>>("GetCatalogItems", Json::object(), "Catalog");
}

HostedTask<std::vector<StoreItem>> HttpHostedBackend::GetStoreItems(std::string storeId) {
    return Call<std::vector<StoreItem>>("GetStoreItems", {{"StoreId", storeId}}, "Store");
}

HostedTask<std::vector<ItemInstance>> HttpHostedBackend::PurchaseItem(PurchaseItemRequest request) {
    const Json body{{"StoreId", request.StoreId},
                    {"ItemId", request.ItemId},
                    {"VirtualCurrency", request.VirtualCurrency},
                    {"Price", request.Price}};
    return Call<std::vector<ItemInstance>>("PurchaseItem", body, "Items");
}

HostedTask<std::vector<ItemInstance>> HttpHostedBackend::RedeemReceipt(std::string itemId, std::string receipt) {
    return Call<std::vector<ItemInstance>>("RedeemReceipt", {{"ItemId", itemId}, {"Receipt", receipt}}, "Items");
}

HostedTask<CloudFunctionResult> HttpHostedBackend::ExecuteCloudFunction(std::string name, std::string parameter) {
    // The parameter is parsed so that it travels as an object: {"level":3} is sent as that object
    // and not as a quoted string. The text has to be valid JSON, as the default "{}" is.
    return Call<CloudFunctionResult>("ExecuteCloudFunction",
                                     {{"FunctionName", name}, {"FunctionParameter", FromJsonText<Json>(parameter)}});
}

HostedTask<LeaderboardResult> HttpHostedBackend::GetLeaderboard(std::string statisticName, int maxResults) {
    // Decodes the whole answer, because the time of the next reset stands beside the entries.
    return Call<LeaderboardResult>("GetLeaderboard",
                                   {{"StatisticName", statisticName}, {"MaxResultsCount", maxResults}});
}

HostedTask<LeaderboardResult> HttpHostedBackend::GetLeaderboardAroundPlayer(std::string statisticName, int maxResults) {
    // The request has the same form as that of GetLeaderboard. It names no player, so the one at
    // the centre follows from the session.
    return Call<LeaderboardResult>("GetLeaderboardAroundPlayer",
                                   {{"StatisticName", statisticName}, {"MaxResultsCount", maxResults}});
}

HostedTask<LeaderboardResult> HttpHostedBackend::GetFriendLeaderboard(std::string statisticName) {
    return Call<LeaderboardResult>("GetFriendLeaderboard", {{"StatisticName", statisticName}});
}

HostedTask<std::vector<FriendInfo>> HttpHostedBackend::GetFriendsList() {
    return Call<std::vector<FriendInfo>>("GetFriendsList", Json::object(), "Friends");
}

HostedTask<std::vector<std::string>> HttpHostedBackend::ListMemberships() {
    return Call<std::vector<std::string>>("ListMemberships", Json::object(), "Groups");
}

HostedTask<std::string> HttpHostedBackend::GetChatToken(std::string applicationId) {
    // The answer's "Token" is a single string, which is handed over without being stored here.
    return Call<std::string>("GetChatToken", {{"ApplicationId", applicationId}}, "Token");
}

} // namespace qd
