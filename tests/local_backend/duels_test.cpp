#include <gmock/gmock.h>

#include "domain/duel/duel_rules.h"
#include "local_backend/wire_client.h"

namespace qd::server {
namespace {

using testing::HasSubstr;

Json Team() {
    const Json striker{{"id", 108}, {"level", 5}};
    return {{"keeperCard", {{"id", 1}, {"level", 1}}}, {"strikerCards", Json::array({striker, striker, striker})}};
}

class OnlineDuelBackend : public Backend {
protected:
    Reply Search(const WireClient& player, int patience) {
        Json body = Team();
        body["botTeam"] = Team();
        body["botDifficulty"] = 50;
        body["maximumMatchmakingTimeSeconds"] = patience;
        return player.Post("/v1/games/start", body);
    }

    std::string GameOf(const WireClient& player) {
        const Json& node = Parts().Realtime.Get("players/" + player.Id);
        return node.is_null() ? "" : node.value("gameId", "");
    }

    /// The game as the first player reads it.
    Json Game() {
        if (!_socket) {
            _socket.emplace(_player.Port, "/realtime");
            _socket->Ask({{"op", "auth"}, {"token", _player.RealtimeToken}});
        }
        return _socket->Ask({{"op", "get"}, {"path", "games/" + _gameId}})["value"];
    }

    void RunTo(const std::string& state) {
        for (int step = 0; step < 200 && Game()["state"] != state; ++step) _simulation.Run(0.1s);
        ASSERT_EQ(Game()["state"], state);
    }

    bool Choose(int cell) {
        const std::string path = "players/" + _player.Id + "/input";
        return _socket->Ask({{"op", "update"}, {"path", path}, {"values", {{"/sectorId", cell}}}})["ok"];
    }

    std::string _gameId;
    std::optional<WireSocket> _socket;
};

TEST_F(OnlineDuelBackend, TheBotTakesTheSeatAndTheGameNodeKeepsToWhatTheClientReadsInIt) {
    const int energy = _player.Balance("EG");
    ASSERT_EQ(Search(_player, 3).Status, 200);
    _simulation.Run(2.5s);
    EXPECT_EQ(GameOf(_player), "") << "the search lasts as long as it was asked to";
    ASSERT_TRUE(_simulation.RunUntil([&] { return !GameOf(_player).empty(); }, 1s));
    _gameId = GameOf(_player);
    EXPECT_EQ(Game()["state"], "Starting") << "the whole game is there before its id";
    EXPECT_EQ(Game()["stateDuration"], 5000);
    _simulation.Run(1s);
    EXPECT_EQ(Game()["stateDuration"], 4000) << "published anew, so that the first reading is not all there is";
    std::string bot;
    for (const auto& [id, seat] : Game()["players"].items())
        if (id != _player.Id) bot = id;
    EXPECT_THAT(bot, HasSubstr(":bot"));

    for (int part = 1; part <= 2; ++part) {
        SCOPED_TRACE(part);
        RunTo("Anticipation");
        const Json anticipation = Game();
        EXPECT_EQ(anticipation["part"], part);
        EXPECT_EQ(anticipation["round"], 1);
        EXPECT_EQ(anticipation["shotResult"], "None");
        EXPECT_EQ(anticipation["players"][_player.Id]["role"], part == 1 ? "striker" : "keeper");
        for (const auto& [id, seat] : anticipation["players"].items()) {
            EXPECT_FALSE(seat.contains("sectorId")) << id;
            EXPECT_TRUE(seat["hype"].is_number() && seat["hypeCount"].is_number()) << id;
        }

        RunTo("Preparation");
        EXPECT_EQ(Game()["stateDuration"], 10000);
        ASSERT_TRUE(Choose(part == 1 ? 2 : 14));
        EXPECT_EQ(Game()["players"][_player.Id]["sectorId"], part == 1 ? 2 : 14) << "echoed";
        EXPECT_FALSE(Game()["players"][bot].contains("sectorId")) << "the bot's cell is secret";
        EXPECT_TRUE(Parts().Realtime.Get("games/" + _gameId)["players"][bot].contains("sectorId"));
        RunTo("Boosting");
        ASSERT_TRUE(Choose(part == 1 ? 3 : 13)) << "a change of mind while boosting";
        EXPECT_EQ(Game()["players"][_player.Id]["sectorId"], part == 1 ? 3 : 13);
        EXPECT_FALSE(Game()["players"][bot].contains("sectorId"));

        RunTo("ShotStats");
        const Json stats = Game();
        EXPECT_TRUE(stats["players"][bot]["sectorId"].is_number());
        EXPECT_EQ(stats["players"][_player.Id]["sectorId"], part == 1 ? 3 : 13);
        EXPECT_NE(stats["shotResult"], "None");
        for (const char* index : {"shotResultIndex", "waitingVideoIndex", "nextWaitingVideoIndex"})
            EXPECT_EQ(stats[index].get<int>() % DuelRules::VideoIndexScale, 0) << index;

        RunTo("Shooting");
        const Json shooting = Game();
        EXPECT_EQ(shooting["stateDuration"], 10000);
        EXPECT_TRUE(Choose(7)) << "too late, and dropped";
        _simulation.Run(9.8s);
        EXPECT_EQ(Game(), shooting) << "nothing moves while the shot is shown";
    }

    // A side that picks nothing gets a cell of the server's choice, so the duel runs to its end alone.
    ASSERT_TRUE(_simulation.RunUntil([&] { return GameOf(_player).empty(); }, 20min));
    EXPECT_EQ(Game()["state"], "Finished");
    EXPECT_TRUE(Parts().Realtime.Get("players/" + _player.Id).is_null());
    EXPECT_EQ(_player.Balance("EG"), energy) << "the game charges nothing itself";
}

TEST_F(OnlineDuelBackend, TwoWhoSearchMeetAndARestartLeavesNeitherInADeadGame) {
    const WireClient other = NewPlayer("second-device");
    ASSERT_EQ(Search(_player, 60).Status, 200);
    ASSERT_EQ(Search(other, 60).Status, 200);
    _simulation.Run(0.5s);
    _gameId = GameOf(_player);
    ASSERT_FALSE(_gameId.empty());
    EXPECT_EQ(GameOf(other), _gameId);
    EXPECT_TRUE(Game()["players"].contains(other.Id));
    EXPECT_EQ(Search(_player, 60).Status, 200);
    _simulation.Run(0.5s);
    EXPECT_EQ(GameOf(_player), _gameId) << "a player in a duel stays in it";

    _socket.reset();
    Restart();
    EXPECT_EQ(GameOf(_player), "");
    EXPECT_EQ(GameOf(other), "");
    ASSERT_EQ(Search(_player, 60).Status, 200);
    ASSERT_EQ(Search(other, 60).Status, 200);
    _simulation.Run(0.5s);
    EXPECT_NE(GameOf(_player), _gameId) << "a game id is never used twice";
}

} // namespace
} // namespace qd::server
