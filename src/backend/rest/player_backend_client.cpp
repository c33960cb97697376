/*
 * Turns calls on the player's inventory, groups, level and account into HTTP requests. A method
 * packs its arguments into a JSON body or the path, picks the reply type through the template
 * argument, and returns the task that `_api` makes without waiting for it. The methods are plain
 * functions, not coroutines, so the body is built during the call itself.
 */
#include "backend/rest/player_backend_client.h"

#include <QByteArray>
#include <nlohmann/json.hpp>

namespace qd {

PlayerBackendClient::PlayerBackendClient(const HttpClient& http, const EnvironmentSetupData& environment)
    : _api(http, environment.BackendRestApiUrl, Logging::GetLog("PlayerBackendClient")) {}

BackendTask<Drop> PlayerBackendClient::OpenDropContainer(std::string dropContainerId, bool stackable,
                                                         std::string dropContainerInstanceId,
                                                         std::optional<int> price) {
    // The keys are the backend's names and differ from the parameters': `price` travels as
    // `unlockPrice`.
    const Json body{{"containerId", dropContainerId},
                    {"stackable", stackable},
                    {"containerInstanceId", dropContainerInstanceId},
                    {"unlockPrice", ToJson(price)}};
    // dump() throws on text that is not valid UTF-8, so a bad id fails here in the caller, before
    // a task exists.
    return _api.PostJson<Drop>("/v1/inventory/open", body.dump(), "OpenDropContainer");
}

BackendTask<> PlayerBackendClient::UpgradeCard(int cardNextLevel, std::string cardInstanceId, int requiredCoins,
                                               int consumeCards, int xpForUpgrade) {
    const Json body{{"cardNextLevel", cardNextLevel},
                    {"cardInstanceId", cardInstanceId},
                    {"upgradePrice", requiredCoins},
                    {"consumeCards", consumeCards},
                    {"xpGain", xpForUpgrade}};
    return _api.PostJson("/v1/inventory/cards/upgrade", body.dump(), "UpgradeCard");
}

BackendTask<RedeemedRewardResult> PlayerBackendClient::RedeemReward(std::string ticketInstanceId) {
    // Both pairs of braces count: with one, nlohmann::json would build a two-element array instead
    // of an object.
    const Json body{{"itemInstanceId", ticketInstanceId}};
    return _api.PostJson<RedeemedRewardResult>("/v1/inventory/redeem", body.dump(), "RedeemReward");
}

BackendTask<std::vector<LeaderboardEntry>> PlayerBackendClient::GetGroupLeaderboard(std::string groupId) {
    // Keeps the id within one path segment: `a/b` becomes `a%2Fb` and cannot reach another route.
    const std::string segment = QByteArray::fromStdString(groupId).toPercentEncoding().toStdString();
    return _api.GetJson<std::vector<LeaderboardEntry>>("/v1/groups/" + segment + "/leaderboard", "GetGroupLeaderboard");
}

BackendTask<> PlayerBackendClient::JoinGroupLeaderboard() {
    return _api.PostJson("/v1/groups/join-weekly", "", "JoinGroupLeaderboard");
}

BackendTask<> PlayerBackendClient::ResetGroupLeaderboard() {
    return _api.PostJson("/test/refresh-weekly-groups", "", "ResetGroupLeaderboard");
}

BackendTask<LevelUpRewards> PlayerBackendClient::LevelUp(int level, int fans) {
    const Json body{{"fans", fans}, {"level", level}};
    return _api.PostJson<LevelUpRewards>("/v1/player/level-up", body.dump(), "LevelUp");
}

BackendTask<> PlayerBackendClient::DeleteAccount() {
    return _api.PostJson("/v1/player/delete", "", "DeleteAccount");
}

} // namespace qd
