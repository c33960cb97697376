/*
 * Plays online duels against the backend in simulated time, from the search through the states of
 * a game to the claim of its result. Requests go over HTTP through a wire client; the game is read
 * and cells are chosen over a realtime socket, while GameOf looks straight into the backend's
 * store. A test searches, waits until GameOf gives an id, keeps it in _gameId and then reads the
 * game or steps it with RunTo. The helpers share that id and the socket, which has to be open
 * before Choose and dropped before a restart.
 */
#include <gmock/gmock.h>

#include "domain/duel/duel_rules.h"
#include "local_backend/duels/duels.h"
#include "local_backend/wire_client.h"

namespace qd::server {
namespace {

using testing::HasSubstr;

/// The cards lent to every newcomer.
Json Team() {
    // Json::array settles that the outer braces are a list; the library otherwise decides between
    // array and object by the shape of what is inside.
    const Json strikers =
        Json::array({{{"id", 130}, {"level", 5}}, {{"id", 131}, {"level", 5}}, {{"id", 132}, {"level", 5}}});
    return {{"keeperCard", {{"id", 0}, {"level", 5}}}, {"strikerCards", strikers}};
}

class OnlineDuelBackend : public Backend {
protected:
    // The player's cards lie at the top level of the body and the bot's under botTeam, here the
    // same team twice. Patience is in seconds: with 0 a bot is seated within the next second, with
    // 60 there is time for another player to come.
    Reply Search(const WireClient& player, int patience) {
        Json body = Team();
        body["botTeam"] = Team();
        body["botDifficulty"] = 50;
        body["maximumMatchmakingTimeSeconds"] = patience;
        return player.Post("/v1/games/start", body);
    }

    // An absent node and a node without gameId both give an empty string, so it stands for "in no
    // game", before a match is found as well as after the duel has ended.
    std::string GameOf(const WireClient& player) {
        const Json& node = Parts().Realtime.Get("players/" + player.Id);
        return node.is_null() ? "" : node.value("gameId", "");
    }

    /// The game as the first player reads it.
    Json Game() {
        // The first read opens and authenticates the socket and later reads reuse it. Once it has
        // been reset for a restart, the next read connects to the new backend.
        if (!_socket) {
            _socket.emplace(_player.Port, "/realtime");
            _socket->Ask({{"op", "auth"}, {"token", _player.RealtimeToken}});
        }
        return _socket->Ask({{"op", "get"}, {"path", "games/" + _gameId}})["value"];
    }

    // Takes at most 200 steps of 0.1 s, so the state has to come within 20 simulated seconds. A
    // game already in that state is left there and no time passes.
    void RunTo(const std::string& state) {
        for (int step = 0; step < 200 && Game()["state"] != state; ++step) _simulation.Run(0.1s);
        ASSERT_EQ(Game()["state"], state);
    }

    // Uses the socket without opening it, so Game or RunTo has to come first. True means that the
    // write was accepted, not that the cell counts.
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
    // Of the 3 seconds asked for, 2.5 pass without a game and the next wait allows one more, so
    // the bot has to come between 2.5 and 3.5 s.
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

    // Both parts belong to round 1 with the roles swapped. The cells differ between the parts, 2
    // and 3 against 14 and 13, so one left over from part 1 would show in part 2.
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
        // The store holds the bot's cell by now, so its absence above comes from what the client
        // may read, not from a bot that has yet to choose.
        EXPECT_TRUE(Parts().Realtime.Get("games/" + _gameId)["players"][bot].contains("sectorId"));
        RunTo("Boosting");
        // The second choice replaces the first, and the shot below has to use it: 3 instead of 2,
        // or 13 instead of 14.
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
        // The write is still answered with ok. That cell 7 was dropped shows in the comparison
        // below, where the whole node equals the copy taken before it, 9.8 s into a state of 10 s.
        EXPECT_TRUE(Choose(7)) << "too late, and dropped";
        _simulation.Run(9.8s);
        EXPECT_EQ(Game(), shooting) << "nothing moves while the shot is shown";
    }

    // A side that picks nothing gets a cell of the server's choice, so the duel runs to its end alone.
    ASSERT_TRUE(_simulation.RunUntil([&] { return GameOf(_player).empty(); }, 20min));
    // The player's node goes when the duel ends, but the game stays readable under its id, which
    // is how the final state and score can still be checked.
    EXPECT_EQ(Game()["state"], "Finished");
    EXPECT_TRUE(Parts().Realtime.Get("players/" + _player.Id).is_null());
    EXPECT_EQ(_player.Balance("EG"), energy) << "the game charges nothing itself";
}

// Each finish uses up one right to report a result: two come free with the tutorial, later ones
// with a paid fee. Without such a right the answer is E_FORBIDDEN; with one, but with the online
// duel still running, it is E_CONFLICT.
TEST_F(OnlineDuelBackend, AResultCountsOnlyForADuelThatWasStartedAndOnlyOnce) {
    const auto finish = [&](bool isWinner) {
        return _player.Post("/v1/games/finish",
                            {{"winner", isWinner}, {"goals", 3}, {"fans", 0}, {"shouldDropContainer", true}});
    };
    // The two tutorial matches are played on the device before any energy is paid.
    EXPECT_EQ(finish(true).Status, 200);
    EXPECT_EQ(finish(true).Status, 200);
    EXPECT_EQ(finish(true).Error(), "E_FORBIDDEN") << "no duel left to finish";
    const int fans = _player.Balance("FA");

    ASSERT_EQ(_player.Function("PayStartGameEnergyFee").Error(), "");
    EXPECT_EQ(finish(true).Status, 200) << "a bot duel on the device is reported by its player";
    EXPECT_EQ(finish(true).Error(), "E_FORBIDDEN") << "and counts once";
    EXPECT_EQ(_player.Balance("FA"), fans + 30);

    // An online duel that the player leaves alone: the backend picks the player's cells, and knows the result.
    ASSERT_EQ(_player.Function("PayStartGameEnergyFee").Error(), "");
    ASSERT_EQ(Search(_player, 0).Status, 200);
    ASSERT_TRUE(_simulation.RunUntil([&] { return !GameOf(_player).empty(); }, 1s));
    _gameId = GameOf(_player);
    EXPECT_EQ(finish(true).Error(), "E_CONFLICT") << "not before the duel has ended";
    ASSERT_TRUE(_simulation.RunUntil([&] { return GameOf(_player).empty(); }, 20min));
    int ownScore = 0;
    int otherScore = 0;
    // The conditional yields one of the two variables itself, so the seat's score is assigned to
    // whichever side the id belongs to.
    for (const auto& [id, seat] : Game()["players"].items()) (id == _player.Id ? ownScore : otherScore) = seat["score"];
    // Claims the opposite of what happened: after 2:1 the player claims a loss, after 1:1 or 1:2 a
    // win. The goals sent below are false too, five more than were scored.
    const bool claimed = ownScore <= otherScore;
    // The backend keeps its result until the finish is claimed, however late, and across a restart.
    _simulation.Run(2min);
    // The socket belongs to the backend that is about to go, so it is dropped first.
    _socket.reset();
    Restart();
    const Json reward =
        _player
            .Post("/v1/games/finish",
                  {{"winner", claimed}, {"goals", ownScore + 5}, {"fans", 0}, {"shouldDropContainer", true}})
            .Body();
    EXPECT_EQ(reward["fansGain"].get<int>() > 0, ownScore > otherScore) << "the backend's result, not the claim";
    EXPECT_EQ(finish(true).Error(), "E_FORBIDDEN");
}

TEST_F(OnlineDuelBackend, APlayerPlaysOnlyCardsOfTheirOwnAndTheBackendPicksTheBot) {
    // Unlike Search, this takes the player's cards from the test. The bot team it sends has keeper
    // 0, the same as the player's, so one comparison at the end rules out both.
    const auto search = [&](Json keeper, Json strikers) {
        return _player.Post("/v1/games/start", {{"keeperCard", std::move(keeper)},
                                                {"strikerCards", std::move(strikers)},
                                                {"botDifficulty", 0},
                                                {"botTeam", Team()},
                                                {"maximumMatchmakingTimeSeconds", 0}});
    };
    const Json lent = Team()["strikerCards"];
    EXPECT_EQ(search({{"id", 1}, {"level", 1}}, lent).Error(), "E_FORBIDDEN") << "a keeper the player does not own";
    EXPECT_EQ(search({{"id", 0}, {"level", 4}}, lent).Error(), "E_FORBIDDEN") << "a lent card at another level";
    EXPECT_EQ(search({{"id", 0}, {"level", 5}}, {lent[0], lent[1], lent[0]}).Error(), "E_INVALID_BODY")
        << "a striker twice";
    // A granted card starts at level 0, and Striker_101 in the inventory is card 101 in a team.
    // Level 5 is therefore refused for it, although the lent cards have that level.
    Parts().Inventory.Grant(_player.Id, "Striker_101");
    const Json owned{{"id", 101}, {"level", 0}};
    EXPECT_EQ(search({{"id", 0}, {"level", 5}}, {{{"id", 101}, {"level", 5}}, lent[1], lent[2]}).Error(), "E_FORBIDDEN")
        << "an owned card above its level";
    ASSERT_EQ(search({{"id", 0}, {"level", 5}}, {owned, lent[1], lent[2]}).Error(), "");

    ASSERT_TRUE(_simulation.RunUntil([&] { return !GameOf(_player).empty(); }, 1s));
    _gameId = GameOf(_player);
    for (const auto& [id, seat] : Game()["players"].items()) {
        if (id == _player.Id) continue;
        EXPECT_NE(seat["keeperCard"]["id"], 0) << "neither the client's bot team nor the player's keeper";
    }
}

TEST_F(OnlineDuelBackend, AClockSetBackDoesNotHoldTheChoice) {
    ASSERT_EQ(Search(_player, 0).Status, 200);
    ASSERT_TRUE(_simulation.RunUntil([&] { return !GameOf(_player).empty(); }, 1s));
    _gameId = GameOf(_player);
    RunTo("Preparation");
    // If the end of the state were measured by the wall clock, setting it back by 90 s would keep
    // the choice open for about 100 s instead of ten.
    _simulation.ShiftWallClock(-90s);
    _simulation.Run(10.5s);
    EXPECT_EQ(Game()["state"], "Boosting") << "the choice closes after its ten seconds";
}

TEST_F(OnlineDuelBackend, ARestartGivesBackOnceTheEnergyOfTheDuelsItCutShort) {
    const auto finish = [&] {
        return _player.Post("/v1/games/finish",
                            {{"winner", true}, {"goals", 3}, {"fans", 0}, {"shouldDropContainer", true}});
    };
    // An ASSERT in a lambda leaves just the lambda, so the callers wrap this in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    const auto startPaid = [&] {
        ASSERT_EQ(Search(_player, 0).Status, 200);
        ASSERT_TRUE(_simulation.RunUntil([&] { return !GameOf(_player).empty(); }, 1s));
        ASSERT_EQ(_player.Function("PayStartGameEnergyFee").Error(), "");
    };
    // Uses up the two free tutorial results, so that a later finish depends on a duel that was
    // paid for.
    ASSERT_EQ(finish().Status, 200);
    ASSERT_EQ(finish().Status, 200);
    const int energy = _player.Balance("EG");

    ASSERT_NO_FATAL_FAILURE(startPaid());
    EXPECT_EQ(_player.Balance("EG"), energy - DuelEnergyFee);
    Restart();
    EXPECT_EQ(_player.Balance("EG"), energy) << "the duel that the restart cut short is given back";
    EXPECT_EQ(finish().Error(), "E_FORBIDDEN") << "and no result can be claimed for it";
    Restart();
    EXPECT_EQ(_player.Balance("EG"), energy) << "once";

    // One that ends is not given back, whether or not its player comes for the result.
    ASSERT_NO_FATAL_FAILURE(startPaid());
    ASSERT_TRUE(_simulation.RunUntil([&] { return GameOf(_player).empty(); }, 20min));
    // Taken after the duel and not before it, since energy may recharge while the duel runs; the
    // restart alone must leave it unchanged.
    const int afterDuel = _player.Balance("EG");
    Restart();
    EXPECT_EQ(_player.Balance("EG"), afterDuel);
    EXPECT_EQ(finish().Status, 200);
}

TEST_F(OnlineDuelBackend, TwoWhoSearchMeetAndARestartLeavesNeitherInADeadGame) {
    const WireClient other = NewPlayer("second-device");
    ASSERT_EQ(Search(_player, 60).Status, 200);
    ASSERT_EQ(Search(other, 60).Status, 200);
    _simulation.Run(0.5s);
    _gameId = GameOf(_player);
    // Two empty ids would be equal too, so the comparison with the other player's id needs this
    // first.
    ASSERT_FALSE(_gameId.empty());
    EXPECT_EQ(GameOf(other), _gameId);
    EXPECT_TRUE(Game()["players"].contains(other.Id));
    // A second search is answered with 200 like the first, so the unchanged game id below is what
    // shows that it had no effect.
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
