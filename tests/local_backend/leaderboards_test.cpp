#include <set>

#include "local_backend/wire_client.h"

namespace qd::server {
namespace {

Json Board(const WireClient& player, const std::string& operation, int count = 100) {
    return player.Hosted(operation, {{"StatisticName", "fans_weekly"}, {"MaxResultsCount", count}}).Body();
}

Json Groups(const WireClient& player) {
    return player.Hosted("ListMemberships").Body()["Groups"];
}

TEST_F(Backend, RivalsKeepTheGlobalBoardAlive) {
    EXPECT_TRUE(Board(_player, "GetLeaderboardAroundPlayer", 1)["Leaderboard"].empty());
    _player.FinishDuel(true);
    _player.FinishDuel(false);
    Json own = Board(_player, "GetLeaderboardAroundPlayer", 1)["Leaderboard"].at(0);
    EXPECT_EQ(own["PlayFabId"], _player.Id);
    EXPECT_EQ(own["StatValue"], 30);

    Json board = Board(_player, "GetLeaderboard");
    EXPECT_EQ(board["NextReset"], "2027-01-11T00:00:00Z");
    ASSERT_EQ(board["Leaderboard"].size(), 100);
    Json leader = board["Leaderboard"][0];
    EXPECT_EQ(leader["Position"], 0);
    EXPECT_GT(leader["StatValue"], board["Leaderboard"][99]["StatValue"]);
    EXPECT_TRUE(leader.contains("DisplayName") && leader.contains("AvatarUrl"));
    EXPECT_TRUE(_player.Hosted("GetUserData", {{"PlayFabId", leader["PlayFabId"]}}).Text.contains("KeeperId"));

    Skip(24h);
    EXPECT_GT(Board(_player, "GetLeaderboard")["Leaderboard"][0]["StatValue"], leader["StatValue"]);
}

TEST_F(Backend, EachRivalHasAPortraitOfItsOwn) {
    std::set<std::string> portraits;
    for (const Json& row : Board(_player, "GetLeaderboard")["Leaderboard"]) {
        const std::string url = row["AvatarUrl"];
        ASSERT_TRUE(url.starts_with(_backend->Url() + "/avatars/rival_")) << url;
        portraits.insert(url);
    }
    EXPECT_EQ(portraits.size(), 100u);
    EXPECT_TRUE(_player.Send("GET", portraits.begin()->substr(_backend->Url().size())).Text.starts_with("\x89PNG"));
}

TEST_F(Backend, PlayersOnTheSocialNetworkAreFriends) {
    const WireClient other = NewPlayer("second-device");
    other.Hosted("LinkFacebook", {{"AccessToken", ProviderCredential("Bea")}});
    other.FinishDuel(true);
    EXPECT_TRUE(_player.Hosted("GetFriendsList").Body()["Friends"].empty());

    _player.Hosted("LinkFacebook", {{"AccessToken", ProviderCredential("Ada")}});
    const Json friends = _player.Hosted("GetFriendsList").Body()["Friends"];
    EXPECT_EQ(friends.back()["FriendPlayFabId"], other.Id);
    const Json board = Board(_player, "GetFriendLeaderboard")["Leaderboard"];
    EXPECT_EQ(board.size(), friends.size());
    EXPECT_TRUE(board.dump().contains(other.Id));
}

TEST_F(Backend, AWeekThatEndedUnseenPaysItsTicketOnce) {
    const WireClient other = NewPlayer("second-device");
    for (const WireClient& player : {_player, _player, other}) player.Post("/v1/groups/join-weekly");
    const Json groups = Groups(_player);
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(Groups(other), groups);

    Parts().Leaderboards.RecordDuel(_player.Id, 9000);
    Json ranking = _player.Send("GET", "/v1/groups/" + groups[0].get<std::string>() + "/leaderboard").Body();
    EXPECT_EQ(ranking.front()["playFabId"], _player.Id);
    EXPECT_EQ(ranking.front()["position"], 1);
    EXPECT_EQ(ranking.back()["playFabId"], other.Id);

    _backend.reset();
    _simulation.Skip(20 * 24h);
    Restart();
    _player.RefreshTokens();
    Restart();
    ASSERT_EQ(_player.Items(ItemId::WeeklyGroupReward).size(), 1);
    Json ticket = _player.Item(ItemId::WeeklyGroupReward);
    EXPECT_EQ(ticket["ItemClass"], "CustomReward");
    EXPECT_EQ(ticket["CustomData"]["position"], "1");
    EXPECT_EQ(ticket["CustomData"]["fans"], "9000");
    EXPECT_TRUE(Board(_player, "GetLeaderboardAroundPlayer", 1)["Leaderboard"].empty());
    EXPECT_TRUE(Groups(_player).empty());
    _player.Post("/v1/groups/join-weekly");
    EXPECT_NE(Groups(_player), groups);

    const Json redeem{{"itemInstanceId", ticket["ItemInstanceId"]}};
    EXPECT_EQ(_player.Post("/v1/inventory/redeem", redeem).Text,
              R"({"items":[{"i":"T1_PremiumPack","c":2}],)"
              R"("currency":[{"currencyId":"GC","amount":1500},{"currencyId":"GG","amount":100}]})");
    EXPECT_EQ(_player.Post("/v1/inventory/redeem", redeem).Status, 404);
    EXPECT_EQ(_player.Balance("GC"), 1600);
    EXPECT_EQ(_player.Item("T1_PremiumPack")["RemainingUses"], 2);

    _player.Post("/test/refresh-weekly-groups");
    EXPECT_EQ(_player.Items(ItemId::WeeklyGroupReward).size(), 1);
}

} // namespace
} // namespace qd::server
